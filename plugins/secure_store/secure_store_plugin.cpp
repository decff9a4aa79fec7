/*
 * Turns named calls into QtKeychain jobs and keeps, beside the secrets, an index entry listing the
 * keys written. The entry methods each make a job, await it through run and hand real errors to
 * fail. Calls that change or list keys await ensureIndex first, then work on m_index in memory,
 * and changes to it are stored by saveIndex; read and containsKey skip the index. handle can
 * suspend at a co_await, so several calls may be working with the same m_index in turns.
 */
#include "plugins/secure_store/secure_store_plugin.h"

#include "plugins/plugin_names.h"

#include <qt6keychain/keychain.h>

#include <QCoro/QCoroSignal>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace velmar::plugins {

namespace {

// Deletion is left to the event loop because a coroutine can be resumed from inside the job's own
// finished signal, and destroying the sender during its emission would break it.
struct JobDeleter {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};
template <typename J>
using JobPtr = std::unique_ptr<J, JobDeleter>;

template <typename J>
JobPtr<J> makeJob() {
    JobPtr<J> job(new J(SecureStorePlugin::serviceName()));
    // The caller still reads error() and textData() after the job has finished, so the JobPtr must
    // be its only owner.
    job->setAutoDelete(false);
    // Never fall back to a plain file: a secret is kept by the system's store or not at all.
    job->setInsecureFallback(false);
    return job;
}

// Starts the job and waits, without blocking, for it to finish.
QCoro::Task<void> run(QKeychain::Job* job) {
    // A job may finish inside start(). The flag records that case, since waiting for a signal that
    // has already been sent would never end.
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, job, [&finished] { finished = true; });
    job->start();
    if (!finished) co_await qCoro(job, &QKeychain::Job::finished);
}

// The system's own text (English, D-Bus paths) goes to the log only; callers get a code and
// a Portuguese sentence.
[[noreturn]] void fail(const QKeychain::Job& job) {
    qInfo("velmar secure store: job failed (%d): %s", int(job.error()), qPrintable(job.errorString()));
    switch (job.error()) {
    case QKeychain::NoBackendAvailable:
        throw ChannelError(QStringLiteral("secure_store_unavailable"),
                           QStringLiteral("O armazenamento seguro do sistema não está disponível."));
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        throw ChannelError(QStringLiteral("secure_store_refused"),
                           QStringLiteral("O acesso ao armazenamento seguro foi recusado."));
    default:
        throw ChannelError(QStringLiteral("secure_store_error"),
                           QStringLiteral("Não foi possível acessar o armazenamento seguro."));
    }
}

}  // namespace

void SecureStorePlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<SecureStorePlugin>());
}

QCoro::Task<std::optional<QString>> SecureStorePlugin::readEntry(QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>();
    job->setKey(key);
    co_await run(job.get());
    // A missing entry is a normal answer, and nullopt keeps it apart from an entry that holds
    // empty text: containsKey is false for the first and true for the second.
    if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
    if (job->error() != QKeychain::NoError) fail(*job);
    co_return job->textData();
}

QCoro::Task<void> SecureStorePlugin::writeEntry(QString key, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>();
    job->setKey(key);
    job->setTextData(value);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError) fail(*job);
}

QCoro::Task<void> SecureStorePlugin::deleteEntry(QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>();
    job->setKey(key);
    co_await run(job.get());
    // Deleting an entry that is not there counts as success, which lets saveIndex remove an index
    // that was never written.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) fail(*job);
}

// The index is read once; calls that arrive while it loads wait for the same load.
QCoro::Task<void> SecureStorePlugin::ensureIndex() {
    // A waiter checks again after waking because the load it waited for may have failed. The first
    // one to find m_indexLoading false then starts a new load.
    while (!m_indexReady) {
        if (m_indexLoading) {
            co_await qCoro(this, &SecureStorePlugin::indexLoaded);
            continue;
        }
        m_indexLoading = true;
        std::optional<QString> stored;
        try {
            const QString key = indexKey();
            stored = co_await readEntry(key);
        } catch (...) {
            // The flag is cleared before the signal so that a woken waiter can retry. Without the
            // signal, waiters would stay suspended; the exception itself goes only to the call
            // that did the loading.
            m_indexLoading = false;
            emit indexLoaded();
            throw;
        }
        m_index.clear();
        if (stored) {
            // Order is kept, and entries that are not text or are repeated are dropped: ["a", 1,
            // "b", "a"] loads as a, b.
            for (const auto& v : QJsonDocument::fromJson(stored->toUtf8()).array()) {
                if (v.isString() && !m_index.contains(v.toString())) m_index.append(v.toString());
            }
        }
        // Both flags must be settled before indexLoaded is emitted, because woken waiters test
        // m_indexReady straight away.
        m_indexReady = true;
        m_indexLoading = false;
        emit indexLoaded();
    }
}

// The store runs its jobs one after another in the order started, so the last snapshot
// started is the one that stays.
QCoro::Task<void> SecureStorePlugin::saveIndex() {
    // An empty list removes the entry instead of storing "[]", so no index remains once the last
    // key is gone.
    if (m_index.isEmpty()) {
        const QString key = indexKey();
        co_await deleteEntry(key);
        co_return;
    }
    const QString key = indexKey();
    const QString list =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(m_index)).toJson(QJsonDocument::Compact));
    co_await writeEntry(key, list);
}

QString SecureStorePlugin::userKey(const QVariant& args) const {
    const QString key = requireArg(args, "key").toString();
    // The index shares the service with the callers' secrets, so its key is refused here; a write
    // under that name would replace the list of keys.
    if (key.isEmpty() || key == indexKey()) {
        throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("Chave inválida para o armazenamento seguro."));
    }
    return key;
}

// Arguments of awaited calls are named first: GCC 12 destroys temporaries of a co_await
// expression twice.
QCoro::Task<QVariant> SecureStorePlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("read")) {
        const QString key = userKey(args);
        const auto value = co_await readEntry(key);
        co_return value ? QVariant(*value) : QVariant();
    }
    if (method == QLatin1String("containsKey")) {
        const QString key = userKey(args);
        const auto value = co_await readEntry(key);
        co_return value.has_value();
    }
    if (method == QLatin1String("write")) {
        const QString key = userKey(args);
        const QVariant value = requireArg(args, "value");
        co_await ensureIndex();
        // Writing null means deleting, and the key leaves the index as well.
        if (value.isNull()) {
            co_await deleteEntry(key);
            if (m_index.removeAll(key) > 0) co_await saveIndex();
            co_return true;
        }
        const QString text = value.toString();
        co_await writeEntry(key, text);
        // This test comes after the await, so when two writes of one new key overlap, only the
        // first to get here appends it. Rewriting a known key keeps its place in the order and
        // saves no index.
        if (!m_index.contains(key)) {
            m_index.append(key);
            co_await saveIndex();
        }
        co_return true;
    }
    if (method == QLatin1String("delete")) {
        const QString key = userKey(args);
        co_await ensureIndex();
        co_await deleteEntry(key);
        if (m_index.removeAll(key) > 0) co_await saveIndex();
        co_return true;
    }
    if (method == QLatin1String("keys")) {
        const QString prefix = args.toMap().value(QStringLiteral("prefix")).toString();
        co_await ensureIndex();
        QStringList found;
        // An empty or absent prefix matches every key.
        for (const QString& key : m_index)
            if (key.startsWith(prefix)) found.append(key);
        co_return found;
    }
    if (method == QLatin1String("deleteAll")) {
        co_await ensureIndex();
        // The loop needs its own copy because m_index shrinks as it goes and other calls may
        // change it during the awaits. Keys are dropped one at a time, so if a deletion fails,
        // that key and the ones after it stay listed in memory.
        const QStringList keys = m_index;
        for (const QString& key : keys) {
            co_await deleteEntry(key);
            m_index.removeAll(key);
        }
        co_await saveIndex();
        co_return true;
    }
    unknownMethod(QLatin1String(names::kSecureStore), method);
}

}  // namespace velmar::plugins

#include "moc_secure_store_plugin.cpp"
