/*
 * Answers a single method with the program's name, package, version and build number; the last two
 * are string literals fixed when the program is built.
 */
#include "plugins/app_info/app_info_plugin.h"

#include "plugins/plugin_names.h"

namespace velmar::plugins {

void AppInfoPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<AppInfoPlugin>());
}

QCoro::Task<QVariant> AppInfoPlugin::handle(QString method, QVariant) {
    if (method == QLatin1String("getInfo")) {
        co_return QVariantMap{
            {QStringLiteral("appName"), QStringLiteral("Velmar")},
            {QStringLiteral("packageName"), QStringLiteral("app.velmar.dashboard")},
            {QStringLiteral("version"), QStringLiteral(VELMAR_APP_VERSION)},
            {QStringLiteral("buildNumber"), QStringLiteral(VELMAR_BUILD_NUMBER)},
        };
    }
    // Any method but getInfo ends up here, with the plug-in's channel name for the error.
    unknownMethod(QLatin1String(names::kAppInfo), method);
}

}  // namespace velmar::plugins
