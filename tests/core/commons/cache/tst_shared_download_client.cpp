/*
 * Checks which network client downloads go through. The first test injects a counting client,
 * fetches one picture and one document through the two caches, and sees both requests in its
 * count. The second compares the client of the main thread with the one a worker thread is given.
 */
#include "core/commons/cache/image_cache.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/utils/v_file.h"
#include "tests/support/gateway/test_gateway.h"
#include "tests/support/test_support.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QThread>

using namespace velmar;
using velmar::cache::ImageCache;
using velmar::test::GatewayReply;

namespace {
// Counts the requests that go through it.
class CountingClient : public QNetworkAccessManager {
public:
    int requests = 0;

protected:
    // QNetworkAccessManager passes its get, post and similar calls through this virtual method, so
    // counting here covers them all. The base class still makes the real reply.
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        ++requests;
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};
}  // namespace

// The image and file caches download through the HTTP adapter's client, not one of their own.
class TstSharedDownloadClient : public QObject {
    Q_OBJECT

    test::TestGateway gw;
    QTemporaryDir dir;

    QUrl url(const std::string& path) const { return QUrl(gw.baseUrl().replace("/_functions/", QString::fromStdString(path))); }

private slots:
    void cachesUseTheAdaptersClient() {
        CountingClient client;
        // Must come before the first fetch, so that the caches find the counting client when they
        // ask for one.
        setInjectedHttpClient(&client);
        // The body is not a real picture. The cache hands back the bytes as they came, without
        // decoding them.
        gw.reply("GET", "/img/a.png", GatewayReply::text(200, "png-bytes", "image/png"));
        gw.reply("GET", "/docs/b.pdf", GatewayReply::text(200, "%PDF-1.4", "application/pdf"));

        ImageCache::Options options;
        options.directory = dir.path() + "/images";
        ImageCache images(options);
        QCOMPARE(test::await(images.fetch(url("/img/a.png"))), QByteArray("png-bytes"));
        QCOMPARE(client.requests, 1);

        const QString cached = test::await(NetworkFileCache::file(url("/docs/b.pdf")));
        QVERIFY(QFile::exists(cached));
        // The count is cumulative: one for the picture, one for the document. A cache with a
        // client of its own would leave it behind.
        QCOMPARE(client.requests, 2);
        QCOMPARE(makeHttpAdapter().client(), &client);
        // The injected client is a local of this test, so the pointer is cleared before the client
        // is destroyed.
        setInjectedHttpClient(nullptr);
    }

    // A client serves only its own thread; another thread gets a client of its own.
    void otherThreadsGetTheirOwnClient() {
        QCOMPARE(httpClientForThisThread(), sharedHttpClient());
        QNetworkAccessManager* fromWorker = nullptr;
        QThread* workerThread = nullptr;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            fromWorker = httpClientForThisThread();
            // Read inside the worker, because its client may be gone once the thread ends. After
            // the wait, the pointer is only compared, never followed.
            workerThread = fromWorker->thread();
        }));
        worker->start();
        QVERIFY(worker->wait(5000));
        QVERIFY(fromWorker && fromWorker != sharedHttpClient());
        QCOMPARE(workerThread, worker.get());
        QCOMPARE(sharedHttpClient()->thread(), QCoreApplication::instance()->thread());
    }
};

VELMAR_TEST_MAIN(TstSharedDownloadClient)
#include "tst_shared_download_client.moc"
