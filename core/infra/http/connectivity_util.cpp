/*
 * Answers whether the machine is online by asking the platform first and resolving a host name
 * second, so a connected interface alone is not enough. A success is remembered in one
 * process-wide timer that later calls consult before doing any work.
 */
#include "core/infra/http/connectivity_util.h"

#include "core/shared/configs/deployment_settings.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QUrl>
#include <QCoro/QCoroSignal>

namespace velmar {

namespace {
// Starts out expired, so the first call probes.
QDeadlineTimer& positiveUntil() {
    static QDeadlineTimer until(0);
    return until;
}

// Turns the look-up's callback into a signal that a coroutine can await.
class LookupWaiter : public QObject {
    Q_OBJECT
signals:
    void done(const QHostInfo& info);
};

QCoro::Task<bool> resolves(QString host) {
    if (DeploymentSettings::isLoopbackHost(host)) co_return true;
    // Parsing as a URL strips a port, so "example.org:8080" is looked up as "example.org".
    const QString name = QUrl(QStringLiteral("http://") + host).host();
    if (!QHostAddress(name).isNull()) co_return true;  // an address needs no look-up
    LookupWaiter waiter;
    // The waiter lives in the coroutine's frame, so the callback checks it still exists.
    QHostInfo::lookupHost(name, &waiter, [w = QPointer<LookupWaiter>(&waiter)](const QHostInfo& info) {
        if (w) emit w->done(info);
    });
    const QHostInfo info = co_await qCoro(&waiter, &LookupWaiter::done);
    if (info.error() != QHostInfo::NoError) co_return false;
    for (const QHostAddress& address : info.addresses()) {
        if (!address.isNull()) co_return true;
    }
    co_return false;
}
}  // namespace

QCoro::Task<bool> ConnectivityUtil::isConnected() {
    if (!positiveUntil().hasExpired()) co_return true;
    try {
        auto call = embedding::channel(QLatin1String(plugins::names::kNetworkStatus))
                        ->invokeMethod(QStringLiteral("connectionKinds"));
        const QVariant kinds = co_await std::move(call);
        const QStringList list = kinds.toStringList();
        // Only "none" alone means offline; "none" beside another kind goes on to the look-up.
        if (list.isEmpty() || (list.size() == 1 && list.first() == QLatin1String("none"))) co_return false;
    } catch (const embedding::ChannelError&) {
        // No network-status plug-in: the name look-up alone decides.
    }
    auto lookup = resolves(DeploymentSettings::connectivityHost());
    const bool online = co_await std::move(lookup);
    // A failure leaves the timer expired, so the next call probes again.
    if (online) positiveUntil() = QDeadlineTimer(kPositiveCacheTime);
    co_return online;
}

void ConnectivityUtil::resetCache() { positiveUntil() = QDeadlineTimer(0); }

}  // namespace velmar

#include "connectivity_util.moc"
