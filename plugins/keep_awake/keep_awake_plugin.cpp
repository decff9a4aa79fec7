/*
 * Holds at most one screen saver inhibition, identified by the cookie the service returns. What
 * the program wants (m_wanted) is kept apart from what the service has granted (m_cookie), because
 * enable and disable can arrive while a D-Bus call is still pending. inhibit compares the two once
 * its answer is in.
 */
#include "plugins/keep_awake/keep_awake_plugin.h"

#include "plugins/plugin_names.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>

namespace velmar::plugins {

namespace {
constexpr int kCallTimeoutMs = 5000;

QDBusMessage screenSaverCall(const char* method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), QLatin1String(method));
}

// Only starts the call: release waits for the answer, while the destructor, which cannot suspend,
// lets it go.
QDBusPendingCall unInhibit(uint cookie) {
    QDBusMessage call = screenSaverCall("UnInhibit");
    call << cookie;
    return QDBusConnection::sessionBus().asyncCall(call, kCallTimeoutMs);
}
}  // namespace

void KeepAwakePlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<KeepAwakePlugin>());
}

KeepAwakePlugin::~KeepAwakePlugin() {
    // The service also drops it when the program leaves the bus; say so early anyway.
    if (m_cookie) unInhibit(*m_cookie);
}

QCoro::Task<void> KeepAwakePlugin::inhibit() {
    // A second Inhibit would bring a second cookie, and m_cookie has room for one.
    if (m_cookie || m_requesting) co_return;
    auto bus = QDBusConnection::sessionBus();
    QDBusReply<uint> reply;
    if (bus.isConnected()) {
        QDBusMessage call = screenSaverCall("Inhibit");
        call << QStringLiteral("Velmar") << QStringLiteral("Velmar pediu para manter a tela ligada");
        // Set before suspending, so that an enable arriving during the wait returns at the top of
        // this method.
        m_requesting = true;
        // Named first: GCC 12 destroys temporaries of a co_await expression twice.
        QDBusPendingCall pending = bus.asyncCall(call, kCallTimeoutMs);
        const QDBusMessage answer = co_await pending;
        m_requesting = false;
        reply = answer;
    }
    // An error or a timeout ends here with m_cookie empty, so a later enable asks the service
    // again.
    if (!reply.isValid()) {
        if (!m_warned) {
            qWarning("keep_awake: no screen saver service answers on the session bus; the display may still sleep");
            m_warned = true;
        }
        co_return;
    }
    // If disable ran during the wait, its release found no cookie and did nothing. A cookie of 42
    // stored now is then given back at once.
    m_cookie = reply.value();
    // Disabled while the request was on its way.
    if (!m_wanted) co_await release();
}

QCoro::Task<void> KeepAwakePlugin::release() {
    if (!m_cookie) co_return;
    const uint cookie = *m_cookie;
    // Cleared before the wait, so a second disable cannot send the same cookie twice and an enable
    // can already request a new one.
    m_cookie.reset();
    QDBusPendingCall pending = unInhibit(cookie);
    co_await pending;
}

QCoro::Task<QVariant> KeepAwakePlugin::handle(QString method, QVariant) {
    if (method == QLatin1String("enable")) {
        m_wanted = true;
        co_await inhibit();
        co_return true;
    }
    if (method == QLatin1String("disable")) {
        m_wanted = false;
        co_await release();
        co_return true;
    }
    if (method == QLatin1String("isEnabled")) co_return m_wanted;
    unknownMethod(QLatin1String(names::kKeepAwake), method);
}

}  // namespace velmar::plugins
