#include "plugins/cloud_core/cloud_core_plugin.h"

#include "plugins/plugin_names.h"

namespace velmar::plugins {

namespace {
// The identifiers that name the project; the API key, bucket and bundle are not needed by a
// project that never talks to the provider.
constexpr const char* kRequired[] = {"appId", "messagingSenderId", "projectId"};
constexpr const char* kOptional[] = {"apiKey", "storageBucket", "bundleId"};

QVariantMap checkedOptions(const QVariant& raw) {
    if (raw.typeId() != QMetaType::QVariantMap) {
        throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("As opções do projeto na nuvem são inválidas."));
    }
    const QVariantMap given = raw.toMap();
    QVariantMap kept;
    auto take = [&](const char* key, bool required) {
        const QVariant v = given.value(QLatin1String(key));
        const bool isText = v.typeId() == QMetaType::QString;
        if (v.isValid() && !v.isNull() && !isText) {
            throw ChannelError(QStringLiteral("bad_args"),
                               QStringLiteral("Opção inválida do projeto na nuvem: %1").arg(QLatin1String(key)));
        }
        const QString text = v.toString().trimmed();
        if (required && text.isEmpty()) {
            throw ChannelError(QStringLiteral("bad_args"),
                               QStringLiteral("Opção obrigatória do projeto na nuvem ausente: %1").arg(QLatin1String(key)));
        }
        kept.insert(QLatin1String(key), text);
    };
    for (const char* key : kRequired) take(key, true);
    for (const char* key : kOptional) take(key, false);
    return kept;
}
}  // namespace

void CloudCorePlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<CloudCorePlugin>());
}

QCoro::Task<QVariant> CloudCorePlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("initializeApp")) {
        const QVariantMap options = checkedOptions(requireArg(args, "options"));
        // Initialising twice is harmless and keeps what the first call set.
        if (!m_initialized) {
            m_options = options;
            m_initialized = true;
        }
        co_return true;
    }
    if (method == QLatin1String("isInitialized")) co_return m_initialized;
    if (method == QLatin1String("options")) {
        // The API key is a secret: it is kept, never handed back.
        QVariantMap shown = m_options;
        shown.remove(QStringLiteral("apiKey"));
        co_return shown;
    }
    unknownMethod(QLatin1String(names::kCloudCore), method);
}

}  // namespace velmar::plugins
