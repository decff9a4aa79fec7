#pragma once

#include "tests/support/gateway/test_gateway.h"

#include "core/commons/cache/image_cache.h"
#include "core/shared/presenter/network_image_provider.h"
#include "embedding/own_resources_only.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QStandardPaths>

#include <memory>

namespace velmar::test {

// The sample records' pictures lie on hosts no test can reach (cdn.example.org, ...). Every
// request the pages make for one goes instead to a loopback server of its own that answers
// with a small picture, so a page draws as it would online and prints no load failure. Files
// that are not pictures (documents, audio, video) still find nothing there.
class SamplePictures {
public:
    SamplePictures() : m_server(std::make_unique<TestGateway>()) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(0x88, 0x99, 0xaa));
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        const std::string bytes = png.data().toStdString();
        m_server->setRecording(false);
        m_server->setFallback([bytes](const GatewayRequest& r) {
            return r.method == "GET" && isPicture(r.path) ? GatewayReply::text(200, bytes, "image/png")
                                                          : GatewayReply::empty(404);
        });
    }

    // The kit's image provider, through a cache of its own, takes the pictures from the server;
    // the engine itself fetches nothing remote, as in the program.
    void install(QQmlEngine* engine) {
        embedding::refuseOutsideResources(engine);
        if (!m_cache) {
            cache::ImageCache::Options options;
            options.directory = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                    .filePath(QStringLiteral("sample-pictures"));
            m_client = std::make_unique<Client>(m_server->port());
            m_cache = std::make_unique<cache::ImageCache>(options, m_client.get());
        }
        presenter::registerPresenterImageProvider(engine, m_cache.get());
    }

    // Before the application goes: the cache's index connection must not outlive it.
    void closeCache() {
        if (m_cache) m_cache->closeIndex();
    }

    static bool isPicture(const std::string& path) {
        static const char* notPictures[] = {".pdf", ".mp3", ".mp4", ".m4a", ".wav", ".ogg", ".m3u8", ".mov", ".webm",
                                            ".doc", ".docx", ".xls", ".xlsx", ".zip", ".txt", ".csv", ".json"};
        const QString p = QString::fromStdString(path).toLower();
        if (p.startsWith(QLatin1String("/_functions/"))) return false;
        for (const char* ext : notPictures)
            if (p.endsWith(QLatin1String(ext))) return false;
        return true;
    }

private:
    // Sends each request for a host that is not this machine to the server, path and query kept.
    class Client : public QNetworkAccessManager {
    public:
        Client(int port, QObject* parent = nullptr) : QNetworkAccessManager(parent), m_port(port) {}

    protected:
        QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
            const QUrl url = request.url();
            const bool remote = (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
                                url.host() != QLatin1String("127.0.0.1") && url.host() != QLatin1String("localhost");
            if (!remote) return QNetworkAccessManager::createRequest(op, request, data);
            QUrl local = url;
            local.setScheme(QStringLiteral("http"));
            local.setHost(QStringLiteral("127.0.0.1"));
            local.setPort(m_port);
            QNetworkRequest moved(request);
            moved.setUrl(local);
            return QNetworkAccessManager::createRequest(op, moved, data);
        }

    private:
        int m_port;
    };
    std::unique_ptr<TestGateway> m_server;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<cache::ImageCache> m_cache;
};

}  // namespace velmar::test
