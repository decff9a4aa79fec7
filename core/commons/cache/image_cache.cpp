/*
 * Serves images by URL from a disk cache and downloads them on a miss. A fetch hashes the URL to a
 * key, asks the Store for it on the worker thread, and otherwise downloads the bytes and queues a
 * put that also trims the cache. The Store keeps one file per key and one index row holding its
 * size, digest and times. The SQL connection is opened, used and closed on that single worker
 * thread, so Store work other than beginClosing() has to go through the pool.
 */
#include "core/commons/cache/image_cache.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include "core/infra/http/bounded_download.h"
#include "core/main/factories/http/make_http_adapter.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <optional>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcImageCache, "velmar.cache.images")

namespace velmar::cache {

namespace {
const char* kLoadFailure = "Não foi possível carregar a imagem.";

// The 64 hex digits serve both as primary key and as file name, so characters of the URL such as
// slashes never reach the path. URLs that differ in any encoded character, the query included, get
// separate entries.
QString keyFor(const QUrl& url) {
    return QString::fromLatin1(
        QCryptographicHash::hash(url.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString digestOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}
}  // namespace

// The index and the files. Used only from the cache's worker thread.
class ImageCache::Store {
public:
    Store(QString directory, QString connection) : m_dir(std::move(directory)), m_connection(std::move(connection)) {}

    // From the closing on, queued work is skipped: the program is ending, and a cache may lose
    // what it had not yet written.
    void beginClosing() { m_closing = true; }

    // Returns nullopt for every kind of miss: closing, no index, no row, too old or damaged. The
    // caller then downloads, so an index failure costs a request but does not fail the fetch.
    std::optional<QByteArray> lookup(const QString& key, qint64 nowMs, qint64 maxAgeMs) {
        if (m_closing || !open()) return std::nullopt;
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT size, digest, fetched_at FROM images WHERE key = ?"));
        q.addBindValue(key);
        if (!q.exec() || !q.next()) return std::nullopt;
        const qint64 size = q.value(0).toLongLong();
        const QString digest = q.value(1).toString();
        const qint64 fetchedAt = q.value(2).toLongLong();
        q.finish();
        // An entry exactly maxAgeMs old is still served. With the default of 30 days the limit is
        // 2,592,000,000 ms, and one millisecond more drops it.
        if (nowMs - fetchedAt > maxAgeMs) {
            remove(key);
            return std::nullopt;
        }
        QFile file(pathOf(key));
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
        // A missing or unreadable file leaves bytes empty and is caught here too, as its size or
        // digest no longer matches the row. The cheap size test comes first and spares the hash
        // when it already fails.
        if (bytes.size() != size || digestOf(bytes) != digest) {
            qCInfo(lcImageCache, "damaged entry dropped");
            remove(key);
            return std::nullopt;
        }
        // Only used_at moves, which trim() sorts by. fetched_at stays as it was, so frequent use
        // does not extend an entry's age limit. A failed update is ignored because it affects only
        // the eviction order.
        QSqlQuery touch(db());
        touch.prepare(QStringLiteral("UPDATE images SET used_at = ? WHERE key = ?"));
        touch.addBindValue(nowMs);
        touch.addBindValue(key);
        touch.exec();
        return bytes;
    }

    void put(const QString& key, const QString& url, const QByteArray& bytes, qint64 nowMs, qint64 maxBytes) {
        // An image larger than the whole bound is not stored: trim() spares the newest entry, so
        // it could evict all the others and still not fit.
        if (m_closing || !open() || bytes.size() > maxBytes) return;
        // The file is committed before its row is written, so a new row does not point at a file
        // still being written. QSaveFile replaces an earlier file only on commit, which keeps the
        // old one intact if the write fails.
        QSaveFile file(pathOf(key));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            qCWarning(lcImageCache, "could not write an entry");
            return;
        }
        QSqlQuery q(db());
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO images (key, url, size, digest, fetched_at, used_at) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
        q.addBindValue(key);
        q.addBindValue(url);
        q.addBindValue(qint64(bytes.size()));
        q.addBindValue(digestOf(bytes));
        q.addBindValue(nowMs);
        q.addBindValue(nowMs);
        if (!q.exec()) {
            // Without a row the file would be unknown to trim() and clear() and would take up
            // space outside the bound.
            QFile::remove(pathOf(key));
            return;
        }
        trim(maxBytes, key);
    }

    void clear() {
        if (m_closing || !open()) return;
        QSqlQuery q(db());
        // The keys are collected and the query finished before the deletes start, so the table is
        // not changed under a running SELECT.
        q.exec(QStringLiteral("SELECT key FROM images"));
        QStringList keys;
        while (q.next()) keys << q.value(0).toString();
        q.finish();
        for (const QString& k : keys) remove(k);
    }

    void close() {
        // The connection exists only if some job reached open(). The handle lives in its own block
        // because removeDatabase() requires that no QSqlDatabase object for the connection is
        // still in use.
        if (QSqlDatabase::contains(m_connection)) {
            { QSqlDatabase::database(m_connection, false).close(); }
            QSqlDatabase::removeDatabase(m_connection);
        }
        m_open = false;
    }

private:
    QSqlDatabase db() const { return QSqlDatabase::database(m_connection, false); }
    QString pathOf(const QString& key) const { return m_dir + QLatin1Char('/') + key; }

    // Opens the index on first use, which makes the connection belong to the worker thread. m_open
    // stays false after a failure, so the next job tries again.
    bool open() {
        if (m_open) return true;
        if (!QDir().mkpath(m_dir)) return false;
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        d.setDatabaseName(m_dir + QStringLiteral("/index.sqlite"));
        if (!d.open()) {
            qCWarning(lcImageCache, "index could not be opened: %s", qPrintable(d.lastError().text()));
            return false;
        }
        QSqlQuery q(d);
        m_open = q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS images (key TEXT PRIMARY KEY, url TEXT NOT NULL, "
                                       "size INTEGER NOT NULL, digest TEXT NOT NULL, fetched_at INTEGER NOT NULL, "
                                       "used_at INTEGER NOT NULL)"));
        return m_open;
    }

    void remove(const QString& key) {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("DELETE FROM images WHERE key = ?"));
        q.addBindValue(key);
        q.exec();
        QFile::remove(pathOf(key));
    }

    // Drops the least recently used entries until the total fits, never the one just stored.
    void trim(qint64 maxBytes, const QString& keep) {
        for (;;) {
            QSqlQuery total(db());
            if (!total.exec(QStringLiteral("SELECT COALESCE(SUM(size), 0) FROM images")) || !total.next()) return;
            if (total.value(0).toLongLong() <= maxBytes) return;
            total.finish();
            QSqlQuery oldest(db());
            oldest.prepare(QStringLiteral("SELECT key FROM images WHERE key <> ? ORDER BY used_at ASC, rowid ASC LIMIT 1"));
            oldest.addBindValue(keep);
            if (!oldest.exec() || !oldest.next()) return;
            const QString victim = oldest.value(0).toString();
            oldest.finish();
            remove(victim);
        }
    }

    QString m_dir;
    QString m_connection;
    bool m_open = false;
    std::atomic<bool> m_closing{false};
};

ImageCache::ImageCache(Options options, QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_network(network), m_worker(std::make_unique<QThreadPool>()) {
    if (m_options.directory.isEmpty())
        m_options.directory =
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
    if (!m_options.now) m_options.now = [] { return QDateTime::currentDateTimeUtc(); };
    // One thread holds the index connection for the cache's whole life.
    m_worker->setMaxThreadCount(1);
    // A pool thread normally ends after some idle time, and the next job would then run on a new
    // thread that may not use the existing SQL connection.
    m_worker->setExpiryTimeout(-1);
    // Each cache gets its own connection name, because adding a second connection under the same
    // name would replace the first.
    static std::atomic<int> serial{0};
    // Jobs hold their own reference to the store, so it lives until the last of them has finished,
    // even if the cache object is gone.
    m_store = std::make_shared<Store>(m_options.directory,
                                      QStringLiteral("velmar_image_cache_%1").arg(serial.fetch_add(1)));
}

ImageCache::~ImageCache() { closeIndex(); }

void ImageCache::closeIndex() {
    // Started, not waited on as a future: a waiting future may run the job on this thread, and
    // the index connection belongs to the worker. Work queued before it is skipped; the job
    // running now finishes first.
    auto store = m_store;
    store->beginClosing();
    // The closing job runs last on the single thread, and waitForDone() blocks the caller until it
    // has ended.
    m_worker->start([store] { store->close(); });
    m_worker->waitForDone();
}

ImageCache* ImageCache::instance() {
    static ImageCache* cache = [] {
        auto* made = new ImageCache(Options{});
        // Never destroyed, but its index must be closed on its worker before the application
        // tears down the SQL connections on exit: a store still running then crashed the exit.
        if (auto* app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, made, [made] { made->closeIndex(); });
            // Tests end without aboutToQuit: a lookup still running on the worker when the SQL
            // connections are torn down crashed the exit.
            QObject::connect(app, &QObject::destroyed, made, [made] { made->closeIndex(); });
        }
        return made;
    }();
    return cache;
}

// The coroutine can outlive the cache, so self is tested after the lookup and after the download.
// If the cache is gone after the lookup the fetch fails; after the download the bytes are still
// returned, just not stored.
QCoro::Task<QByteArray> ImageCache::fetch(QUrl url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        throw std::runtime_error(kLoadFailure);
    // Shutting down: no index work starts (it would outlive the SQL connections).
    if (QCoreApplication::closingDown()) throw std::runtime_error(kLoadFailure);
    const QString key = keyFor(url);
    const qint64 now = m_options.now().toMSecsSinceEpoch();
    const qint64 maxAge = std::chrono::duration_cast<std::chrono::milliseconds>(m_options.maxAge).count();
    auto store = m_store;
    QPointer<ImageCache> self(this);
    QFuture<std::optional<QByteArray>> lookup =
        QtConcurrent::run(m_worker.get(), [store, key, now, maxAge] { return store->lookup(key, now, maxAge); });
    const std::optional<QByteArray> hit = co_await lookup;
    if (hit) co_return *hit;
    if (!self) throw std::runtime_error(kLoadFailure);
    QByteArray bytes = co_await download(url);
    if (!self || QCoreApplication::closingDown()) co_return bytes;
    // The clock is read again so that the age counts from the end of the download, not from the
    // request.
    const qint64 stored = m_options.now().toMSecsSinceEpoch();
    const qint64 maxBytes = m_options.maxBytes;
    const QString text = url.toString(QUrl::FullyEncoded);
    QFuture<void> put = QtConcurrent::run(
        m_worker.get(), [store, key, text, bytes, stored, maxBytes] { store->put(key, text, bytes, stored, maxBytes); });
    // The caller gets the bytes once the put has finished. A put that could not store them reports
    // nothing here, so the image is still delivered.
    co_await put;
    co_return bytes;
}

// Turns a DownloadFailed into the one user-facing message; the cause goes to the log with only the
// path of the URL, without host or query.
QCoro::Task<QByteArray> ImageCache::download(const QUrl& url) {
    // Without a client of its own the cache shares the HTTP adapter's.
    QNetworkAccessManager* network = m_network ? m_network.data() : httpClientForThisThread();
    std::optional<QByteArray> bytes;
    try {
        auto fetching = http::downloadBytes(network, url, {m_options.maxImageBytes, m_options.deadline});
        bytes = co_await std::move(fetching);
    } catch (const http::DownloadFailed& e) {
        qCWarning(lcImageCache, "GET %s failed: %s", qPrintable(url.path()), e.what());
    }
    if (!bytes) throw std::runtime_error(kLoadFailure);
    co_return std::move(*bytes);
}

// Runs after the jobs already queued on the worker, so puts queued earlier are cleared as well.
QCoro::Task<void> ImageCache::clear() {
    auto store = m_store;
    QFuture<void> done = QtConcurrent::run(m_worker.get(), [store] { store->clear(); });
    co_await done;
}

}  // namespace velmar::cache

#include "moc_image_cache.cpp"
