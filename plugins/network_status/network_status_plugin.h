#pragma once

#include "plugins/common/plugin_base.h"

#include <QNetworkInterface>
#include <QObject>
#include <QStringList>

namespace velmar::plugins {

// How the computer is connected. Method: connectionKinds → list among "none", "wifi",
// "ethernet", "mobile", "vpn", "other". Event "changed" with the new list, when the
// platform's network information backend reports changes.
class NetworkStatusPlugin : public QObject, public embedding::Plugin {
    Q_OBJECT
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    explicit NetworkStatusPlugin(embedding::MethodChannel* channel);
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    struct Interface {
        QString name;
        QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
        QNetworkInterface::InterfaceFlags flags;
    };
    // The kinds that the interfaces that are up and running give; ["none"] when there is none.
    static QStringList kindsFromInterfaces(const QList<Interface>& interfaces);
    QStringList currentKinds() const;

private:
    void ensureBackend();
    void recheck();

    embedding::MethodChannel* m_channel;
    bool m_started = false;  // the backend was asked for (it may still be missing)
    bool m_loadQueued = false;
    bool m_backend = false;
    QStringList m_last;
};

}  // namespace velmar::plugins
