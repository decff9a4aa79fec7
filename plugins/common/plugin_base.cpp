/*
 * Holds the shared argument check and error throwers of the plug-ins, plus a plug-in that refuses
 * each call.
 */
#include "plugins/common/plugin_base.h"

namespace velmar::plugins {

QVariant requireArg(const QVariant& args, const char* key) {
    const QVariantMap map = args.toMap();
    const auto it = map.constFind(QLatin1String(key));
    // A key present with a null value passes; arguments that cannot become a map count as an empty
    // one.
    if (it == map.constEnd()) {
        throw ChannelError(QStringLiteral("bad_args"),
                           QStringLiteral("Argumento obrigatório ausente: %1").arg(QLatin1String(key)));
    }
    return it.value();
}

void unknownMethod(const QString& plugin, const QString& method) {
    throw ChannelError(QStringLiteral("unknown_method"),
                       QStringLiteral("Operação desconhecida \"%1\" no recurso %2.").arg(method, plugin));
}

void UnavailablePlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<UnavailablePlugin>());
}

QCoro::Task<QVariant> UnavailablePlugin::handle(QString, QVariant) {
    throw ChannelError(QStringLiteral("unavailable"),
                       QStringLiteral("Este recurso ainda não está disponível nesta versão do aplicativo."));
    // Makes this a coroutine, so the error is stored in the task and thrown at co_await.
    co_return {};
}

}  // namespace velmar::plugins
