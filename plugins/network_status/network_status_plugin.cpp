#include "plugins/network_status/network_status_plugin.h"

#include "plugins/plugin_names.h"

#include <QNetworkInformation>
#include <QTimer>

#include <chrono>

namespace velmar::plugins {

namespace {
// After the first question: the first screen's requests are answered well within it.
constexpr std::chrono::milliseconds kBackendDelay{2000};

const QStringList kOrder{QStringLiteral("wifi"), QStringLiteral("ethernet"), QStringLiteral("mobile"),
                         QStringLiteral("vpn"), QStringLiteral("other")};

QStringList ordered(const QSet<QString>& kinds) {
    QStringList out;
    for (const QString& k : kOrder) {
        if (kinds.contains(k)) out.append(k);
    }
    return out.isEmpty() ? QStringList{QStringLiteral("none")} : out;
}

bool startsWithAny(const QString& name, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes) {
        if (name.startsWith(QLatin1String(p))) return true;
    }
    return false;
}

QList<NetworkStatusPlugin::Interface> systemInterfaces() {
    QList<NetworkStatusPlugin::Interface> out;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) out.append({i.name(), i.type(), i.flags()});
    return out;
}
}  // namespace

void NetworkStatusPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<NetworkStatusPlugin>(registrar->channel()));
}

NetworkStatusPlugin::NetworkStatusPlugin(embedding::MethodChannel* channel) : m_channel(channel) {}

void NetworkStatusPlugin::ensureBackend() {
    // Loaded a while after the first question, not at start-up: the backend brings the system's
    // network service client with it, which the first screen never needs.
    if (m_started) return;
    m_started = true;
    m_backend = QNetworkInformation::loadDefaultBackend() && QNetworkInformation::instance();
    if (m_backend) {
        auto* info = QNetworkInformation::instance();
        connect(info, &QNetworkInformation::reachabilityChanged, this, &NetworkStatusPlugin::recheck);
        connect(info, &QNetworkInformation::transportMediumChanged, this, &NetworkStatusPlugin::recheck);
    }
}

QStringList NetworkStatusPlugin::kindsFromInterfaces(const QList<Interface>& interfaces) {
    QSet<QString> kinds;
    for (const Interface& i : interfaces) {
        const auto f = i.flags;
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning) ||
            f.testFlag(QNetworkInterface::IsLoopBack) || i.type == QNetworkInterface::Loopback) {
            continue;
        }
        // Bridges of local containers and virtual machines lead nowhere by themselves.
        if (startsWithAny(i.name, {"docker", "veth", "virbr", "br-", "lxc", "vmnet"})) continue;
        if (startsWithAny(i.name, {"tun", "tap", "wg", "ipsec", "ppp"})) kinds.insert(QStringLiteral("vpn"));
        else if (i.type == QNetworkInterface::Wifi || i.name.startsWith(QLatin1String("wl"))) kinds.insert(QStringLiteral("wifi"));
        else if (startsWithAny(i.name, {"wwan", "rmnet"})) kinds.insert(QStringLiteral("mobile"));
        else if (i.type == QNetworkInterface::Ethernet) kinds.insert(QStringLiteral("ethernet"));
        else kinds.insert(QStringLiteral("other"));
    }
    return ordered(kinds);
}

QStringList NetworkStatusPlugin::currentKinds() const {
    const QStringList fromInterfaces = kindsFromInterfaces(systemInterfaces());
    if (!m_backend) return fromInterfaces;
    const auto* info = QNetworkInformation::instance();
    using R = QNetworkInformation::Reachability;
    if (info->reachability() == R::Disconnected) return {QStringLiteral("none")};
    QSet<QString> kinds;
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet: kinds.insert(QStringLiteral("ethernet")); break;
    case QNetworkInformation::TransportMedium::WiFi: kinds.insert(QStringLiteral("wifi")); break;
    case QNetworkInformation::TransportMedium::Cellular: kinds.insert(QStringLiteral("mobile")); break;
    case QNetworkInformation::TransportMedium::Bluetooth: kinds.insert(QStringLiteral("other")); break;
    default:
        // Backends that cannot tell the medium: the interfaces can.
        return fromInterfaces;
    }
    if (fromInterfaces.contains(QStringLiteral("vpn"))) kinds.insert(QStringLiteral("vpn"));
    return ordered(kinds);
}

void NetworkStatusPlugin::recheck() {
    const QStringList now = currentKinds();
    if (now == m_last) return;
    m_last = now;
    m_channel->sendEvent(QStringLiteral("changed"), now);
}

QCoro::Task<QVariant> NetworkStatusPlugin::handle(QString method, QVariant) {
    if (method == QLatin1String("connectionKinds")) {
        // The first request of a start waits for this answer, and loading the backend takes
        // 5-25 ms of the UI thread: the first answer comes from the interfaces, as it does
        // without a backend. The backend loads once the start has settled, not while the
        // first screen waits for its replies; what it then sees otherwise goes out as a change.
        if (!m_loadQueued) {
            m_loadQueued = true;
            QTimer::singleShot(kBackendDelay, this, [this] {
                ensureBackend();
                recheck();
            });
        }
        m_last = currentKinds();
        co_return m_last;
    }
    unknownMethod(QLatin1String(names::kNetworkStatus), method);
}

}  // namespace velmar::plugins

#include "moc_network_status_plugin.cpp"
