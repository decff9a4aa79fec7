#pragma once

#include <QQuickAsyncImageProvider>

class QQmlEngine;

namespace velmar::cache {
class ImageCache;
}

namespace velmar::presenter {

// Serves "image://netimage/<hex of the address>" from the image cache. Requests arrive on the
// image loader's thread; the cache is driven from the thread it lives in and the decoding
// runs on the global pool. A query after the hex finishes the picture as PictureProvider's do
// ("?round" cuts it round).
class NetworkImageProvider : public QQuickAsyncImageProvider {
public:
    explicit NetworkImageProvider(cache::ImageCache* cache);
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    static constexpr const char* kName = "netimage";
    static QString sourceFor(const QString& url);
    static QString urlOf(const QString& id);

private:
    cache::ImageCache* m_cache;
};

// Installs the providers the kit's images load through: ImageNetwork's, and the program's own
// pictures (picture_provider.h). App's entry calls it once per engine; without `cache` the
// process's cache is used.
void registerPresenterImageProvider(QQmlEngine* engine, cache::ImageCache* cache = nullptr);

}  // namespace velmar::presenter
