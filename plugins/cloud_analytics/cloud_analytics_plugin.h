#pragma once

#include "plugins/common/plugin_base.h"

namespace velmar::plugins {

// Analytics of the cloud project: there is no project here, so events are accepted and dropped
// (nothing is sent or kept). Methods: logEvent {name, params?} → true.
class CloudAnalyticsPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);
};

}  // namespace velmar::plugins
