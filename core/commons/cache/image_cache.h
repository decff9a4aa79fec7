#pragma once

#include "core/infra/http/bounded_download.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QThreadPool;

namespace velmar::cache {

// Downloaded network images kept on disk, indexed by a SQLite table (address, file, size,
// digest, fetch and use times). A fresh entry is served without a request; an expired, missing
// or damaged one is fetched again. The total size stays under a bound by dropping the least
// recently used entries. All disk and index work runs on one worker thread.
class ImageCache : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString directory;  // empty: the platform cache folder + "/images"
        qint64 maxBytes = 200LL * 1024 * 1024;
        std::chrono::seconds maxAge = std::chrono::hours(24 * 30);
        std::function<QDateTime()> now;  // empty: the system clock
        qint64 maxImageBytes = http::download_limits::kPicture;  // one picture; a larger one is refused
        std::chrono::milliseconds deadline{59000};               // one whole download
    };

    explicit ImageCache(Options options, QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);
    ~ImageCache() override;

    // The process's cache (platform cache folder, default bounds).
    static ImageCache* instance();

    // The bytes of the image at `url` (http or https), from disk when fresh, else downloaded and
    // stored. Throws std::runtime_error with a Portuguese message when it cannot be loaded.
    QCoro::Task<QByteArray> fetch(QUrl url);

    // Removes every entry (files and index).
    QCoro::Task<void> clear();

    QString directory() const { return m_options.directory; }

    // Closes the index connection on the worker, after the work queued before; a later fetch
    // opens it again. The process's cache does it when the application is about to quit.
    void closeIndex();

private:
    class Store;
    QCoro::Task<QByteArray> download(const QUrl& url);

    Options m_options;
    QPointer<QNetworkAccessManager> m_network;  // none: the process's shared client
    std::unique_ptr<QThreadPool> m_worker;
    std::shared_ptr<Store> m_store;
};

}  // namespace velmar::cache
