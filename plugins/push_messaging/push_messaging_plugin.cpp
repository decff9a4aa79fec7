/*
 * Keeps two tokens in memory and passes pushed messages on to the channel. A platform token exists
 * only after setPlatformToken stores one, while getToken makes its own on the first call and
 * repeats it for the life of the object. deliver checks the shape of the whole message before it
 * calls sendEvent, so a refused message raises no event.
 */
#include "plugins/push_messaging/push_messaging_plugin.h"

#include "plugins/plugin_names.h"

#include <QRandomGenerator>

namespace velmar::plugins {

namespace {
QString randomToken() {
    // The bytes may start uninitialized because generate overwrites all 32; in Base64 without
    // padding they make 43 characters.
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool isMapOrAbsent(const QVariant& v) {
    return !v.isValid() || v.isNull() || v.typeId() == QMetaType::QVariantMap;
}

[[noreturn]] void badMessage() {
    throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("A mensagem recebida é inválida."));
}
}  // namespace

void PushMessagingPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<PushMessagingPlugin>(registrar->channel()));
}

QCoro::Task<QVariant> PushMessagingPlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("getPlatformToken")) {
        co_return m_platformToken.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(m_platformToken);
    }
    if (method == QLatin1String("setPlatformToken")) {
        // A null or blank token ends up as empty text here, which getPlatformToken answers as
        // null.
        m_platformToken = requireArg(args, "token").toString().trimmed();
        co_return true;
    }
    if (method == QLatin1String("getToken")) {
        if (m_token.isEmpty()) m_token = randomToken();
        co_return m_token;
    }
    if (method == QLatin1String("deliver")) {
        if (args.typeId() != QMetaType::QVariantMap) badMessage();
        const QVariantMap message = args.toMap();
        const QVariant notification = message.value(QStringLiteral("notification"));
        const QVariant data = message.value(QStringLiteral("data"));
        if (!isMapOrAbsent(notification) || !isMapOrAbsent(data)) badMessage();
        // The data part is a map of texts, as the platform delivers it.
        for (const QVariant& v : data.toMap()) {
            // Numbers and booleans pass because they convert to text, while nested maps and lists
            // are refused by type. An absent data part gives an empty map and nothing to check.
            if (!v.canConvert<QString>() || v.typeId() == QMetaType::QVariantMap || v.typeId() == QMetaType::QVariantList)
                badMessage();
        }
        m_channel->sendEvent(QStringLiteral("message"), message);
        co_return true;
    }
    unknownMethod(QLatin1String(names::kPushMessaging), method);
}

}  // namespace velmar::plugins
