/*
 * Checks that a logged event carries a name and answers true; the other arguments are not looked
 * at.
 */
#include "plugins/cloud_analytics/cloud_analytics_plugin.h"

#include "plugins/plugin_names.h"

namespace velmar::plugins {

void CloudAnalyticsPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<CloudAnalyticsPlugin>());
}

QCoro::Task<QVariant> CloudAnalyticsPlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("logEvent")) {
        // requireArg already refuses a missing name; a name of spaces trims to empty and fails
        // here.
        if (requireArg(args, "name").toString().trimmed().isEmpty()) {
            throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("O evento precisa de um nome."));
        }
        co_return true;
    }
    unknownMethod(QLatin1String(names::kCloudAnalytics), method);
}

}  // namespace velmar::plugins
