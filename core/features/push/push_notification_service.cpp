/*
 * Receives push messages from the messaging plugin's channel and either shows them or passes them
 * to the background handler. start() launches the set-up, which attaches one listener and then
 * asks the plugin for its tokens. Each "message" event goes through onMessage, which picks the
 * branch by the application's state. The connection is shared by the whole process, so several
 * service objects still handle a message once.
 */
#include "core/features/push/push_notification_service.h"

#include "core/shared/configs/globals.h"
#include "core/shared/utils/valid.h"
#include "embedding/method_channel.h"
#include "core/features/module/presenter/module_actions.h"
#include "plugins/plugin_names.h"
#include "core/shared/presenter/ui_feedback.h"

#include <QGuiApplication>
#include <QLoggingCategory>

namespace velmar::push {

Q_LOGGING_CATEGORY(lcPush, "velmar.push")

namespace {
// Returned by reference so that the set-up can store the connection and resetForTests can clear
// it.
QMetaObject::Connection& listener() {
    static QMetaObject::Connection connection;
    return connection;
}

embedding::MethodChannel* messaging() { return embedding::channel(QString::fromLatin1(plugins::names::kPushMessaging)); }

// Takes the first candidate that really is a string; numbers and missing values are passed over.
// An empty string counts as found and ends the search.
std::optional<QString> firstText(std::initializer_list<QVariant> candidates) {
    for (const QVariant& v : candidates)
        if (v.isValid() && !v.isNull() && v.typeId() == QMetaType::QString) return v.toString();
    return std::nullopt;
}

bool inForeground() {
    // On the desktop an unfocused window is still on screen: only hidden or suspended counts
    // as background. Without a GUI application (tools) every message is a foreground one.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    return state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended;
}

void onMessage(const QString& event, const QVariant& payload) {
    // Other events on the same channel are ignored.
    if (event != QLatin1String("message")) return;
    // A payload that isn't a map becomes an empty one, which shows nothing in the foreground.
    const QVariantMap message = payload.toMap();
    if (inForeground()) PushNotificationService::showForeground(message);
    else QCoro::connect(firebaseMessagingBackgroundHandler(message), messaging(), [] {});
}
}  // namespace

// Each text is looked up in the notification part first and in the data part second. With a
// notification titled "A" and data holding title "B" and link "/x", the result is title "A", body
// "Saiba mais" and link "/x".
StandardNotification PushNotificationService::extractNotificationData(const QVariantMap& message) {
    const QVariantMap n = message.value(QStringLiteral("notification")).toMap();
    const QVariantMap data = message.value(QStringLiteral("data")).toMap();
    const auto key = [](const QVariantMap& m, const char* k) { return m.value(QLatin1String(k)); };
    return {firstText({key(n, "title"), key(data, "title")}).value_or(QStringLiteral("Nova notificação")),
            firstText({key(n, "body"), key(data, "body")}).value_or(QStringLiteral("Saiba mais")),
            firstText({key(n, "link"), key(n, "webLink"), key(data, "link")})};
}

void PushNotificationService::showForeground(const QVariantMap& message) {
    const QVariant part = message.value(QStringLiteral("notification"));
    if (!part.isValid() || part.isNull()) return;  // data-only: nothing in the foreground
    const StandardNotification note = extractNotificationData(message);
    std::function<void()> onTap;
    if (note.link && Valid::text(*note.link)) {
        // Copied into the callback, because the tap comes after this function has returned and the
        // note is gone.
        const QString link = *note.link;
        onTap = [link] { QCoro::connect(modules::openLink(link), presenter::UiFeedback::instance(), [](auto) {}); };
    }
    presenter::UiFeedback::instance()->showNotification(note.title, note.body, std::move(onTap));
}

void PushNotificationService::configureForegroundNotification() {
    // Without this guard a second call would add another connection, and each message would be
    // handled twice.
    if (listener()) return;
    listener() = QObject::connect(messaging(), &embedding::MethodChannel::eventReceived, messaging(), &onMessage);
}

QCoro::Task<std::optional<QString>> PushNotificationService::getToken() {
    auto call = messaging()->invokeMethod(QStringLiteral("getToken"));
    const QVariant token = co_await std::move(call);
    // Any reply other than a string is treated as having no token.
    if (token.isNull() || token.typeId() != QMetaType::QString) co_return std::nullopt;
    co_return token.toString();
}

QCoro::Task<void> PushNotificationService::initializeFirebase() {
    try {
        // Comes before the first wait, so messages are heard even if the token steps below stop
        // early or fail.
        configureForegroundNotification();
        auto platform = messaging()->invokeMethod(QStringLiteral("getPlatformToken"));
        const QVariant platformToken = co_await std::move(platform);
        // Without a platform token the set-up ends here and getToken is not called.
        if (platformToken.isNull() || platformToken.toString().isEmpty()) co_return;
        auto token = getToken();
        co_await std::move(token);
        // The background handler is the message listener's own branch for a program that is
        // not in the foreground; nothing further to register here.
    } catch (const std::exception& e) {
        // A failure is logged and goes no further, so the application runs on without push.
        qCInfo(lcPush) << "push set-up skipped:" << e.what();
    }
}

// QCoro tasks run at once up to their first wait, so the listener is already attached when this
// returns.
void PushNotificationService::start() { QCoro::connect(initializeFirebase(), this, [] {}); }

// Can only be 0 or 1, as there is a single stored connection.
int PushNotificationService::listenerCount() { return listener() ? 1 : 0; }

// Clearing the stored connection after the disconnect lets the next set-up attach a listener
// again.
void PushNotificationService::resetForTests() {
    QObject::disconnect(listener());
    listener() = {};
}

// The message's content is not used: the handler only initialises the cloud project, and does
// nothing when no project options are configured.
QCoro::Task<void> firebaseMessagingBackgroundHandler(QVariantMap) {
    const auto& options = startup().cloudProjectOptions;
    if (!options) co_return;
    // The options are copied into the map before the wait, so the call doesn't depend on the
    // reference afterwards.
    const QVariantMap map{{QStringLiteral("apiKey"), options->apiKey},
                          {QStringLiteral("appId"), options->appId},
                          {QStringLiteral("messagingSenderId"), options->messagingSenderId},
                          {QStringLiteral("projectId"), options->projectId},
                          {QStringLiteral("storageBucket"), options->storageBucket},
                          {QStringLiteral("bundleId"), options->bundleId}};
    try {
        auto call = embedding::channel(QString::fromLatin1(plugins::names::kCloudCore))
                        ->invokeMethod(QStringLiteral("initializeApp"), QVariantMap{{QStringLiteral("options"), map}});
        co_await std::move(call);
    } catch (const std::exception& e) {
        qCInfo(lcPush) << "cloud project not initialised:" << e.what();
    }
}

}  // namespace velmar::push

#include "moc_push_notification_service.cpp"
