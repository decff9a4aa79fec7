/*
 * Loads network pictures for QML image elements without blocking them. sourceFor turns a URL into
 * an image source and remembers it; when Qt Quick requests that source, a Response is returned at
 * once and load is queued on the cache's thread. load fetches the bytes, has them decoded on the
 * thread pool, stores the picture or an error in Shared, and then lets the response report that it
 * is finished.
 */
#include "core/shared/presenter/network_image_provider.h"

#include "core/shared/presenter/picture_provider.h"

#include "core/commons/cache/image_cache.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <QBuffer>
#include <QImageReader>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace velmar::presenter {

namespace {

// Owned jointly by the response and the running load, so it outlives whichever ends first. The
// mutex guards every field, as the two work on different threads.
struct Shared {
    QMutex mutex;
    QQuickImageResponse* response = nullptr;  // cleared when the response goes
    QImage image;
    QString error;
};

class Response : public QQuickImageResponse {
public:
    explicit Response(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->response = this;
    }
    ~Response() override {
        // Clearing the pointer under the lock means load either posts its event before the
        // response goes or finds null and posts nothing.
        QMutexLocker lock(&m_shared->mutex);
        m_shared->response = nullptr;
    }
    QQuickTextureFactory* textureFactory() const override {
        QMutexLocker lock(&m_shared->mutex);
        return QQuickTextureFactory::textureFactoryForImage(m_shared->image);
    }
    QString errorString() const override {
        QMutexLocker lock(&m_shared->mutex);
        return m_shared->error;
    }

private:
    std::shared_ptr<Shared> m_shared;
};

// Telling the reader the format spares it asking every image plug-in of the system (loading
// each, PDF's and TIFF's among them) whether it knows the bytes.
QByteArray pictureFormatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (bytes.startsWith("\xff\xd8\xff")) return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "gif";
    // RIFF is a container for other formats too, such as WAV, so bytes 8 to 11 have to name WEBP.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return "webp";
    return {};
}

QImage decode(const QByteArray& bytes, const QSize& requested, const PictureFinish& finish) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (const QByteArray format = pictureFormatOf(bytes); !format.isEmpty()) {
        reader.setFormat(format);
        // Detection is switched off only for a recognised format; other bytes still go through the
        // plug-ins.
        reader.setAutoDetectImageFormat(false);
    }
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // The size has to be set before read(). A 4000x3000 picture requested at 400x400 is read at
    // 400x300, or at 533x400 for a shaped finish, which needs the whole box covered. If neither
    // requested side is smaller, it is read at full size.
    if (requested.isValid() && full.isValid() && requested.width() > 0 && requested.height() > 0 &&
        (requested.width() < full.width() || requested.height() < full.height()))
        reader.setScaledSize(
            full.scaled(requested, finish.shaped() ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    return finishPicture(reader.read(), requested, finish);
}

// Arguments are taken by value: the queued lambda that starts this is gone after the first
// suspension, and references into it would dangle.
QCoro::Task<void> load(QPointer<cache::ImageCache> cache, QString url, QSize requested, PictureFinish finish,
                       std::shared_ptr<Shared> shared) {
    QImage image;
    QString error;
    try {
        // The cache is null when the id was refused or the cache was destroyed meanwhile; both end
        // as an ordinary load error.
        if (!cache) throw std::runtime_error("Não foi possível carregar a imagem.");
        const QByteArray bytes = co_await cache->fetch(QUrl(url));
        // Decoding a large picture takes long, so it runs on the thread pool and not on the
        // cache's thread.
        QFuture<QImage> decoding = QtConcurrent::run([bytes, requested, finish] { return decode(bytes, requested, finish); });
        image = co_await decoding;
        if (image.isNull()) error = QStringLiteral("Não foi possível carregar a imagem.");
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    QQuickImageResponse* orphan = nullptr;
    {
        QMutexLocker lock(&shared->mutex);
        // Stored before finished is posted, because Qt Quick asks for the texture or the error as
        // soon as it gets that signal.
        shared->image = image;
        shared->error = error;
        if (QQuickImageResponse* response = shared->response) {
            const QThread* loader = response->thread();
            // The image loader has gone with its engine: nobody is left to take the response.
            if (!loader || loader->isFinished()) orphan = response;
            // Queued: the response lives on the loader's thread. A response deleted meanwhile
            // takes its pending events with it.
            else QMetaObject::invokeMethod(response, &QQuickImageResponse::finished, Qt::QueuedConnection);
        }
    }
    // Deleted only after the lock scope: ~Response takes the same mutex, which is not recursive,
    // and would deadlock inside it.
    delete orphan;
}

// The pictures the kit made sources of. Markup from the service that names this provider
// itself (an <img src="image://netimage/..."> in a text) gets nothing fetched.
struct Issued {
    // Sources are made and requested on different threads. Entries are not removed, so a source
    // once issued stays accepted for the whole run.
    QMutex mutex;
    QSet<QString> hex;
};
Issued& issued() {
    static Issued value;
    return value;
}

}  // namespace

NetworkImageProvider::NetworkImageProvider(cache::ImageCache* cache) : m_cache(cache) {}

QString NetworkImageProvider::sourceFor(const QString& url) {
    // Hex keeps the URL's own slashes, "?" and "#" from being read as parts of the image source:
    // "a/b" becomes "612f62".
    const QString hex = QString::fromLatin1(url.toUtf8().toHex());
    QMutexLocker lock(&issued().mutex);
    issued().hex.insert(hex);
    return QStringLiteral("image://%1/%2").arg(QLatin1String(kName), hex);
}

QString NetworkImageProvider::urlOf(const QString& id) {
    return QString::fromUtf8(QByteArray::fromHex(picturePathOf(id, nullptr).toLatin1()));
}

QQuickImageResponse* NetworkImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    auto shared = std::make_shared<Shared>();
    auto* response = new Response(shared);
    PictureFinish finish;
    // Splits the finish from the picture's hex, so the lookup below matches what sourceFor stored
    // whatever finish was asked for.
    const QString hex = picturePathOf(id, &finish);
    const QString url = QString::fromUtf8(QByteArray::fromHex(hex.toLatin1()));
    QMutexLocker lock(&issued().mutex);
    QPointer<cache::ImageCache> cache(issued().hex.contains(hex) ? m_cache : nullptr);  // none: refused
    lock.unlock();
    // Qt Quick calls this on its loader thread; using the cache as context makes load run on the
    // thread the cache lives in.
    QMetaObject::invokeMethod(
        m_cache, [cache, url, requestedSize, finish, shared] { load(cache, url, requestedSize, finish, shared); },
        Qt::QueuedConnection);
    return response;
}

void registerPresenterImageProvider(QQmlEngine* engine, cache::ImageCache* cache) {
    if (!engine) return;
    // The engine takes ownership of its providers, so every engine gets new ones. Without a given
    // cache they share the global one.
    engine->addImageProvider(QLatin1String(NetworkImageProvider::kName),
                             new NetworkImageProvider(cache ? cache : cache::ImageCache::instance()));
    engine->addImageProvider(QLatin1String(PictureProvider::kName), new PictureProvider);
}

}  // namespace velmar::presenter
