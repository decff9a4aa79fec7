#pragma once

#include "plugins/common/plugin_base.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace velmar::plugins {

// Secrets in the system's credential store (Secret Service on Linux), under the service
// "Velmar". Methods: read {key} → text or null, write {key, value}, delete {key},
// deleteAll, containsKey {key}, keys {prefix} → the keys written that start with prefix, oldest
// first. The keys written are listed in one more keychain entry, so deleteAll and keys can find
// them without leaving a trace of them anywhere else. Failures carry the
// codes "secure_store_unavailable", "secure_store_refused" or "secure_store_error".
class SecureStorePlugin : public QObject, public embedding::Plugin {
    Q_OBJECT
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    static QString serviceName() { return QStringLiteral("Velmar"); }
    // The entry that lists the keys; callers cannot use it as a key of their own.
    static QString indexKey() { return QStringLiteral("velmar.secure_store.keys"); }

signals:
    void indexLoaded();

private:
    QCoro::Task<std::optional<QString>> readEntry(QString key);
    QCoro::Task<void> writeEntry(QString key, QString value);
    QCoro::Task<void> deleteEntry(QString key);
    QCoro::Task<void> ensureIndex();
    QCoro::Task<void> saveIndex();
    QString userKey(const QVariant& args) const;

    QStringList m_index;
    bool m_indexReady = false;
    bool m_indexLoading = false;
};

}  // namespace velmar::plugins
