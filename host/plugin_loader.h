#pragma once

#include <QString>

namespace velmar::embedding {
class PluginRegistrar;
}

namespace velmar::host {

// Registers a plug-in kept in a library of its own beside App
// ("libvelmar_plugin_<plug-in name>.so"): its channel answers at once, and the library is
// loaded, and the plug-in registered, on the first call. A library that cannot be loaded fails
// that call as an unavailable feature; the next call tries again.
void registerOnFirstUse(embedding::PluginRegistrar* registrar);

// Where the library of a plug-in is looked for: the folder App is loaded from.
QString pluginLibraryPath(const QString& pluginName);

}  // namespace velmar::host
