/*
 * Runs the image cache and the QML image provider against a test gateway that serves prepared
 * pictures, and judges them mainly by the bytes returned and the number of requests that arrived.
 * A test registers a reply, opens a cache on a temporary folder, awaits its fetches, then compares
 * the gateway's count for that path: an unchanged count means the disk copy was used. Expiry and
 * order of use follow a clock that the tests move by hand, so no test sleeps for hours. Folder,
 * clock and gateway are shared by the tests, and only the folder and the request log are reset
 * between them.
 */
#include "core/commons/cache/image_cache.h"
#include "core/shared/presenter/network_image_provider.h"
#include "tests/support/gateway/test_gateway.h"
#include "tests/support/test_support.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QPointer>
#include <QThread>
#include <QSqlDatabase>
#include <QTemporaryDir>

using velmar::cache::ImageCache;
using velmar::test::GatewayReply;
using velmar::test::TestGateway;

namespace {
// Builds a real picture file in memory: a plain square is written through a buffer into the byte
// array. The result is binary data held in a std::string, so its length must come from size(),
// since zero bytes can occur inside it.
std::string encoded(const QColor& colour, int side, const char* format) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

std::string png(const QColor& colour, int side = 8) { return encoded(colour, side, "PNG"); }

// The content type stays image/png whatever the bytes are, which matters for the JPEG and BMP rows
// further down.
GatewayReply image(const std::string& bytes) { return GatewayReply::text(200, bytes, "image/png"); }
}  // namespace

// QTest calls the private slots in turn on one object, so the members outlive a single test. A
// slot ending in _data supplies the rows for the slot of the same name without that ending.
class TstImageCache : public QObject {
    Q_OBJECT

    TestGateway gw;
    QTemporaryDir dir;
    // The time the caches see. It is not reset between tests and only moves forward, so tests must
    // rely on differences, not on a fixed date.
    QDateTime clock = QDateTime::currentDateTimeUtc();

    // The lambda reads the clock member at the moment of the call, so moving the clock also
    // affects a cache that is already open. It captures this, so a cache made from these options
    // must not outlive the test object.
    ImageCache::Options options(qint64 maxBytes = 1 << 20) {
        ImageCache::Options o;
        o.directory = dir.path() + "/images";
        o.maxBytes = maxBytes;
        o.maxAge = std::chrono::hours(24);
        o.now = [this] { return clock; };
        return o;
    }
    // Puts the path in place of the functions prefix of the gateway's base address, so pictures
    // are served by the same host and port. The path needs its leading slash because the replaced
    // text includes both slashes.
    QUrl url(const std::string& path) const { return QUrl(gw.baseUrl().replace("/_functions/", QString::fromStdString(path))); }

private slots:
    // Runs before each test and each data row. Without it, request counts would add up over rows
    // that use the same path, and a picture stored by one row would be a hit in the next.
    void init() {
        gw.clearRequests();
        QDir(dir.path() + "/images").removeRecursively();
    }

    // Served from disk without a request, also by a cache opened again on the same folder.
    void secondLoadSendsNoRequest() {
        const std::string bytes = png(Qt::red);
        gw.reply("GET", "/img/a.png", image(bytes));
        {
            // The inner scope ends the first cache before the folder is opened again, so the later
            // hit can only come from what was left on disk, not from memory.
            ImageCache cache(options());
            QCOMPARE(velmar::test::await(cache.fetch(url("/img/a.png"))).toStdString(), bytes);
            QCOMPARE(gw.requestsTo("/img/a.png").size(), size_t(1));
            QCOMPARE(velmar::test::await(cache.fetch(url("/img/a.png"))).toStdString(), bytes);
        }
        ImageCache reopened(options());
        QCOMPARE(velmar::test::await(reopened.fetch(url("/img/a.png"))).toStdString(), bytes);
        // Still one request after three fetches: the first went to the gateway, the second was
        // answered by the same cache and the third by the reopened one.
        QCOMPARE(gw.requestsTo("/img/a.png").size(), size_t(1));
    }

    void damagedEntryIsFetchedAgain_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("bytes changed") << "flip";
        QTest::newRow("truncated") << "truncate";
        QTest::newRow("file gone") << "remove";
    }
    void damagedEntryIsFetchedAgain() {
        QFETCH(QString, damage);
        const std::string bytes = png(Qt::blue);
        gw.reply("GET", "/img/b.png", image(bytes));
        ImageCache cache(options());
        velmar::test::await(cache.fetch(url("/img/b.png")));
        QDir images(dir.path() + "/images");
        // Picks out the stored picture by a name that starts with a hex digit. The index file
        // starts with an "i" and so does not match, which is why exactly one file is expected.
        const QStringList files = images.entryList({"[0-9a-f]*"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString path = images.filePath(files.first());
        QFile file(path);
        if (damage == "remove") {
            QVERIFY(file.remove());
        } else {
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (damage == "flip") {
                // Overwrites four bytes in place, at offsets 20 to 23. The file keeps its length,
                // so comparing sizes alone would not notice this damage, unlike the truncated row,
                // which leaves 10 bytes.
                file.seek(20);
                file.write("XXXX");
            } else {
                file.resize(10);
            }
            // Closing flushes the buffered write, so the damage is on disk before the cache reads
            // the file again.
            file.close();
        }
        QCOMPARE(velmar::test::await(cache.fetch(url("/img/b.png"))).toStdString(), bytes);
        // One request filled the cache and one replaced the damaged copy. The caller just gets the
        // right bytes and never sees the damage.
        QCOMPARE(gw.requestsTo("/img/b.png").size(), size_t(2));
        // The fresh copy is whole again.
        velmar::test::await(cache.fetch(url("/img/b.png")));
        QCOMPARE(gw.requestsTo("/img/b.png").size(), size_t(2));
    }

    void expiredEntryIsFetchedAgain() {
        gw.reply("GET", "/img/c.png", image(png(Qt::green)));
        ImageCache cache(options());
        velmar::test::await(cache.fetch(url("/img/c.png")));
        // 23 hours is within the 24 hour limit, so the next fetch is a hit. The later step of 2
        // hours makes the entry 25 hours old but only 2 hours past its last use, so the second
        // request shows that a hit does not renew the age.
        clock = clock.addSecs(23 * 3600);
        velmar::test::await(cache.fetch(url("/img/c.png")));
        QCOMPARE(gw.requestsTo("/img/c.png").size(), size_t(1));
        clock = clock.addSecs(2 * 3600);
        velmar::test::await(cache.fetch(url("/img/c.png")));
        QCOMPARE(gw.requestsTo("/img/c.png").size(), size_t(2));
    }

    // Over the bound, the least recently used entry goes first.
    void sizeBoundDropsLeastRecentlyUsed() {
        const std::string a = png(Qt::red, 16), b = png(Qt::green, 16), c = png(Qt::blue, 16);
        gw.reply("GET", "/img/1.png", image(a));
        gw.reply("GET", "/img/2.png", image(b));
        gw.reply("GET", "/img/3.png", image(c));
        // One byte less than the three pictures together: any two fit, the third does not, and
        // dropping a single entry is enough to get back under the bound.
        const qint64 bound = qint64(a.size() + b.size() + c.size()) - 1;
        ImageCache cache(options(bound));
        velmar::test::await(cache.fetch(url("/img/1.png")));
        // The one second steps give the uses distinct times. With equal times, the least recently
        // used entry would not be defined.
        clock = clock.addSecs(1);
        velmar::test::await(cache.fetch(url("/img/2.png")));
        clock = clock.addSecs(1);
        velmar::test::await(cache.fetch(url("/img/1.png")));  // 1 is now the more recent
        clock = clock.addSecs(1);
        velmar::test::await(cache.fetch(url("/img/3.png")));  // 2 must go
        clock = clock.addSecs(1);
        velmar::test::await(cache.fetch(url("/img/1.png")));
        velmar::test::await(cache.fetch(url("/img/3.png")));
        // Pictures 1 and 3 are checked before 2 is asked for again, because storing 2 once more
        // goes over the bound and pushes another entry out.
        QCOMPARE(gw.requestsTo("/img/1.png").size(), size_t(1));
        QCOMPARE(gw.requestsTo("/img/3.png").size(), size_t(1));
        velmar::test::await(cache.fetch(url("/img/2.png")));
        QCOMPARE(gw.requestsTo("/img/2.png").size(), size_t(2));
    }

    void failuresAreNotCached() {
        // The replies are given in order: a 404 first, then the picture. Had the failure been
        // remembered, the second fetch would send no request and the count would stay at one.
        gw.replySequence("GET", "/img/d.png", {GatewayReply::empty(404), image(png(Qt::black))});
        ImageCache cache(options());
        QCOMPARE(velmar::test::failureOf(cache.fetch(url("/img/d.png"))), QStringLiteral("Não foi possível carregar a imagem."));
        velmar::test::await(cache.fetch(url("/img/d.png")));
        QCOMPARE(gw.requestsTo("/img/d.png").size(), size_t(2));
    }

    // A picture past its size or its one deadline is refused, stored nowhere, and asked again next time.
    void boundsRefuseAndKeepNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("trickled");
        QTest::newRow("over its size") << "/img/big.png" << false;
        QTest::newRow("trickled past the deadline") << "/img/slow.png" << true;
    }
    void boundsRefuseAndKeepNothing() {
        QFETCH(QString, path);
        QFETCH(bool, trickled);
        const std::string bytes = png(Qt::green, 64);
        const std::string p = path.toStdString();
        gw.reply("GET", p, trickled ? GatewayReply::trickled(image(bytes), 20) : image(bytes));
        ImageCache::Options o = options();
        // Each row leaves one limit to trip. The size row allows one byte less than the picture
        // has, while the trickled row allows 1 MiB, so that only the 300 ms deadline can refuse
        // it.
        o.maxImageBytes = trickled ? 1 << 20 : qint64(bytes.size()) - 1;
        o.deadline = std::chrono::milliseconds(300);
        ImageCache cache(o);
        // Hides the member of the same name. This one measures real time, while the cache still
        // reads the member through its options.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(velmar::test::failureOf(cache.fetch(url(p))), QStringLiteral("Não foi possível carregar a imagem."));
        // The limit is far above the 300 ms deadline to leave room for a slow machine, yet still
        // shows that the fetch was cut off.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        const QStringList stored = QDir(o.directory).entryList(QDir::Files | QDir::NoDotAndDotDot);
        // A prefix is compared because SQLite may keep journal files beside its database under the
        // same name with a suffix. Anything else in the folder would be a leftover of the refused
        // picture.
        for (const QString& f : stored) QVERIFY2(f.startsWith(QLatin1String("index.sqlite")), qPrintable(f));
        QVERIFY(!velmar::test::failureOf(cache.fetch(url(p))).isEmpty());
        QCOMPARE(gw.requestsTo(p).size(), size_t(2));
    }

    void onlyWebAddressesAreFetched() {
        ImageCache cache(options());
        // On Unix systems this file exists and is readable, so a missing file cannot be what makes
        // the fetch fail.
        QVERIFY(!velmar::test::failureOf(cache.fetch(QUrl("file:///etc/passwd"))).isEmpty());
        QVERIFY(!velmar::test::failureOf(cache.fetch(QUrl(""))).isEmpty());
        QCOMPARE(gw.requestCount(), size_t(0));
    }

    // The QML provider decodes what the cache returns, at the requested size.
    // The process's cache closes its index when the application is about to quit, before the
    // exit tears the SQL connections down under a store that may still be running.
    void processCacheClosesItsIndexOnQuit() {
        const std::string bytes = png(Qt::green);
        gw.reply("GET", "/img/quit.png", image(bytes));
        // Counts SQL connections by part of their name, as the cache's index is not reachable from
        // here.
        const auto openIndexes = [] { return QSqlDatabase::connectionNames().filter("velmar_image_cache").size(); };
        QCOMPARE(velmar::test::await(ImageCache::instance()->fetch(url("/img/quit.png"))).toStdString(), bytes);
        QCOMPARE(openIndexes(), 1);
        // Raises the signal by name without ending the application, so the test can look at the
        // state afterwards. The index must be closed by the time this call returns, since no
        // events are processed before the next check.
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        QCOMPARE(openIndexes(), 0);
    }

    void providerServesDecodedImages() {
        gw.reply("GET", "/img/e.png", image(png(Qt::red, 64)));
        ImageCache cache(options());
        velmar::presenter::NetworkImageProvider provider(&cache);
        const QString source = velmar::presenter::NetworkImageProvider::sourceFor(url("/img/e.png").toString());
        // The QML engine removes the scheme and provider name before it calls a provider, so the
        // test does the same. What remains is the picture's address in hex, as the failing request
        // below also shows.
        const QString id = source.mid(QStringLiteral("image://netimage/").size());
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, QSize(16, 16)));
        // The spy must be connected before the event loop runs: wait() runs it, and a signal sent
        // earlier would be missed and end in a timeout.
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        QVERIFY(finished.wait(10000));
        QVERIFY(response->errorString().isEmpty());
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        QCOMPARE(texture->textureSize(), QSize(16, 16));

        // Port 1 on the local machine is expected to refuse the connection. A failed load must
        // also emit finished, or the QML side would wait for it without end; the error text is
        // what tells the two outcomes apart.
        std::unique_ptr<QQuickImageResponse> failed(
            provider.requestImageResponse(QString::fromLatin1(QByteArray("http://127.0.0.1:1/x.png").toHex()), QSize()));
        QSignalSpy failedSpy(failed.get(), &QQuickImageResponse::finished);
        QVERIFY(failedSpy.wait(10000));
        QCOMPARE(failed->errorString(), QStringLiteral("Não foi possível carregar a imagem."));
    }

    // Pictures the provider knows by their first bytes are read with that format alone; others
    // are left to the reader to recognise.
    void providerDecodesEachFormat_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << QByteArray("PNG");
        QTest::newRow("jpeg") << QByteArray("JPEG");
        QTest::newRow("bmp, recognised by the reader") << QByteArray("BMP");
    }
    void providerDecodesEachFormat() {
        QFETCH(QByteArray, format);
        const QString path = QStringLiteral("/img/format.") + QString::fromLatin1(format).toLower();
        // All three formats are sent as image/png, so the declared type is wrong for JPEG and BMP
        // and decoding has to go by the bytes.
        gw.reply("GET", path.toStdString(), image(encoded(Qt::blue, 40, format.constData())));
        ImageCache cache(options());
        velmar::presenter::NetworkImageProvider provider(&cache);
        const QString source = velmar::presenter::NetworkImageProvider::sourceFor(url(path.toStdString()).toString());
        std::unique_ptr<QQuickImageResponse> response(
            provider.requestImageResponse(source.mid(QStringLiteral("image://netimage/").size()), QSize(20, 20)));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        QVERIFY(finished.wait(10000));
        QVERIFY2(response->errorString().isEmpty(), qPrintable(response->errorString()));
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        QCOMPARE(texture->textureSize(), QSize(20, 20));
        // Samples the middle of the 20 by 20 result. The limits are loose because JPEG is lossy
        // and scaling may shift colours: pure blue is 0, 0, 255 and need not come back exactly.
        const QColor pixel = texture->image().pixelColor(10, 10);
        QVERIFY2(pixel.blue() > 200 && pixel.red() < 50, qPrintable(pixel.name()));
    }

    // A response whose image loader has gone (its engine closed) is freed when its load ends:
    // nobody is left to take it.
    void responseOfAGoneLoaderIsFreed() {
        // The delay lets the loader thread end while the download is still under way.
        gw.reply("GET", "/img/late.png", GatewayReply::delayed(image(png(Qt::blue)), 200));
        ImageCache cache(options());
        velmar::presenter::NetworkImageProvider provider(&cache);
        const QString source = velmar::presenter::NetworkImageProvider::sourceFor(url("/img/late.png").toString());
        const QString id = source.mid(QStringLiteral("image://netimage/").size());
        // Does not own the response and turns null when it is deleted, which is how the test sees
        // the response being freed.
        QPointer<QQuickImageResponse> response;
        std::unique_ptr<QThread> loader(QThread::create([&] { response = provider.requestImageResponse(id, QSize()); }));
        loader->start();
        // The lambda writes to a local by reference, so the thread must be over before that local
        // is read here.
        QVERIFY(loader->wait(5000));
        // Still alive after its thread has ended, so the deletion awaited next belongs to the end
        // of the load, not to the end of the thread.
        QVERIFY(response);
        QTRY_VERIFY_WITH_TIMEOUT(response.isNull(), 10000);
    }
};

VELMAR_TEST_MAIN(TstImageCache)
#include "tst_image_cache.moc"
