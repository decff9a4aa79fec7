#pragma once

#include "plugins/common/plugin_base.h"

#include <optional>

namespace velmar::plugins {

// What the program may know of the computer. Method: getInfo → {systemName, osRelease,
// osVersion, model, machineId, hostName, architecture, kernelVersion}.
class DeviceInfoPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    // Reads the system's files below root ("/" on a real system; tests give a folder of their own).
    static QVariantMap collect(const QString& root);

private:
    std::optional<QVariantMap> m_cached;
};

}  // namespace velmar::plugins
