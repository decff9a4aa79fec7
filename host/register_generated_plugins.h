#pragma once

namespace velmar::embedding {
class PluginRegistry;
}

namespace velmar::host {

// Registers the 30 native plug-ins, in their fixed order, with the registry.
void RegisterGeneratedPlugins(embedding::PluginRegistry* registry);

}  // namespace velmar::host
