#pragma once

#include "plugins/common/plugin_base.h"

#include <QSettings>

namespace velmar::plugins {

// The key-value preferences store, in the platform's native settings format.
// Methods: get {key, type?: string|bool|int|double|stringList} → value or null,
// set {key, value}, remove {key}, containsKey {key}, getAll → map, clear.
class PreferencesPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    PreferencesPlugin();
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    // The file the preferences live in (tests read it to prove what is not there).
    QString fileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};

}  // namespace velmar::plugins
