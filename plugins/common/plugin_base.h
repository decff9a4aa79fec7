#pragma once

#include "embedding/plugin_registry.h"

#include <QVariantMap>

namespace velmar::plugins {

using embedding::ChannelError;

// Reads one named argument of a channel call; throws a clear error when it is missing.
QVariant requireArg(const QVariant& args, const char* key);

// Binds a plug-in object to its registrar: the registrar keeps the object, the channel
// forwards every call to its handle(method, args).
template <typename P>
P* bindPlugin(embedding::PluginRegistrar* registrar, std::unique_ptr<P> plugin) {
    P* raw = plugin.get();
    registrar->channel()->setMethodCallHandler(
        [raw](QString method, QVariant args) { return raw->handle(std::move(method), std::move(args)); });
    registrar->adopt(std::move(plugin));
    return raw;
}

// Thrown for a method name the plug-in does not know.
[[noreturn]] void unknownMethod(const QString& plugin, const QString& method);

// A plug-in kind this build does not provide yet: every call fails with a clear message.
class UnavailablePlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);
};

}  // namespace velmar::plugins
