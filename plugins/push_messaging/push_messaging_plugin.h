#pragma once

#include "plugins/common/plugin_base.h"

namespace velmar::plugins {

// Push messaging of the cloud project, standing in for the provider's client. There is no
// platform push service on this machine: messages come from a local source (tests, the sample
// gateway's path) through "deliver", and each reaches App as the channel event "message".
// Methods: getPlatformToken → text or null (null unless a local source set one),
// setPlatformToken {token} (a local source; null clears), getToken → this installation's
// messaging token (random, kept in memory only), deliver {notification?: {title, body, link,
// webLink}, data?: {text: text}} → true.
class PushMessagingPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    explicit PushMessagingPlugin(embedding::MethodChannel* channel) : m_channel(channel) {}
    QCoro::Task<QVariant> handle(QString method, QVariant args);

private:
    embedding::MethodChannel* m_channel;
    QString m_platformToken;
    QString m_token;
};

}  // namespace velmar::plugins
