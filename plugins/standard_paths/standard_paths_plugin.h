#pragma once

#include "plugins/common/plugin_base.h"

namespace velmar::plugins {

// The platform's folders. Method: getPath {kind: temporary | documents | applicationSupport |
// applicationCache | downloads | pictures} → absolute path, created when missing.
class StandardPathsPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);
};

}  // namespace velmar::plugins
