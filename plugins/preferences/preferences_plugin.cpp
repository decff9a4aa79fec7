/*
 * Answers named calls on a key-value store held in QSettings. handle picks a branch by method
 * name, and set, remove and clear all call sync before answering true, so the change has been
 * passed on to the backend by then. A read of one key goes through typed, which turns stored text
 * back into the type the caller names; getAll skips that step and returns the values as QSettings
 * gives them.
 */
#include "plugins/preferences/preferences_plugin.h"

#include "plugins/plugin_names.h"

namespace velmar::plugins {

namespace {
// The INI backend hands every scalar back as text; give callers the type they ask for.
QVariant typed(const QVariant& raw, const QString& type) {
    // A missing key arrives as an invalid QVariant and leaves as one whatever type is asked for,
    // so it never turns into false or empty text.
    if (!raw.isValid() || type.isEmpty()) return raw;
    if (type == QLatin1String("string")) return raw.toString();
    if (type == QLatin1String("bool")) {
        const QString t = raw.toString().toLower();
        return t == QLatin1String("true") || t == QLatin1String("1");
    }
    bool ok = false;
    if (type == QLatin1String("int")) {
        // Text that is not a whole number clears ok: "12" gives 12, while "abc" gives an invalid
        // value instead of a misleading 0.
        const qlonglong v = raw.toString().toLongLong(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    if (type == QLatin1String("double")) {
        const double v = raw.toString().toDouble(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    if (type == QLatin1String("stringList")) return raw.toStringList();
    return raw;
}
}  // namespace

void PreferencesPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<PreferencesPlugin>());
}

PreferencesPlugin::PreferencesPlugin()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmar"),
                 QStringLiteral("preferences")) {}

QCoro::Task<QVariant> PreferencesPlugin::handle(QString method, QVariant args) {
    const QVariantMap a = args.toMap();
    if (method == QLatin1String("get")) {
        const QString key = requireArg(args, "key").toString();
        co_return typed(m_settings.value(key), a.value(QStringLiteral("type")).toString());
    }
    if (method == QLatin1String("set")) {
        const QString key = requireArg(args, "key").toString();
        const QVariant value = requireArg(args, "value");
        if (value.isNull()) m_settings.remove(key);
        else m_settings.setValue(key, value);
        m_settings.sync();
        co_return true;
    }
    if (method == QLatin1String("remove")) {
        // QSettings reads a slash as a group separator, so removing "a" also removes "a/b".
        m_settings.remove(requireArg(args, "key").toString());
        m_settings.sync();
        co_return true;
    }
    if (method == QLatin1String("containsKey")) co_return m_settings.contains(requireArg(args, "key").toString());
    if (method == QLatin1String("getAll")) {
        QVariantMap all;
        for (const QString& key : m_settings.allKeys()) all.insert(key, m_settings.value(key));
        co_return all;
    }
    if (method == QLatin1String("clear")) {
        m_settings.clear();
        m_settings.sync();
        co_return true;
    }
    unknownMethod(QLatin1String(names::kPreferences), method);
}

}  // namespace velmar::plugins
