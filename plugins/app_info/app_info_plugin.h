#pragma once

#include "plugins/common/plugin_base.h"

namespace velmar::plugins {

// The program's own identity. Method: getInfo → {appName, packageName, version, buildNumber}.
class AppInfoPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);
};

}  // namespace velmar::plugins
