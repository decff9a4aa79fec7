/*
 * Tests turning a visible item into a private image file and what may be done with that file.
 * ItemCapture renders the item and reports a path through `captured`; that path then goes to
 * saveCopy or share, which refuse paths that were not made here. PrivateTempFiles keeps the list
 * of files made, and that list decides what can be released. Results arrive as signals, so the
 * tests watch them with spies and wait where the work finishes later.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/components/item_capture.h"
#include "core/shared/presenter/components/private_temp_file.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QFileInfo>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <sys/stat.h>

using namespace velmar::presenter;

namespace {
// Returns the permission bits alone, or -1 when the file cannot be read, which no real mode can
// equal. The mask drops the file type: a regular file's 0100600 becomes 0600.
int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return st.st_mode & 0777;
}
}  // namespace

class TstItemCapture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void filesAreNewUniqueOwnerOnlyAndGoAway() {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString a = velmar::test::await(PrivateTempFiles::writeImage(image));
        const QString b = velmar::test::await(PrivateTempFiles::writeImage(image));
        // The same image is written twice, so the names cannot depend on its content.
        QVERIFY(a != b);
        for (const QString& p : {a, b}) {
            QVERIFY(QFileInfo::exists(p));
            QCOMPARE(modeOf(p), 0600);
            QVERIFY(QFileInfo(p).fileName().startsWith(QLatin1String("velmar-")));
            QCOMPARE(QImageReader(p).size(), QSize(40, 20));
        }
        QVERIFY(PrivateTempFiles::live().contains(a));
        QVERIFY(PrivateTempFiles::release(a));
        QVERIFY(!QFileInfo::exists(a));
        // Releasing takes the path off the list, so a second call finds nothing and returns false.
        QVERIFY(!PrivateTempFiles::release(a));
        PrivateTempFiles::releaseAll();
        QVERIFY(!QFileInfo::exists(b));
        QVERIFY(PrivateTempFiles::live().isEmpty());
    }

    void aFileNotMadeHereIsLeftAlone() {
        QTemporaryFile foreign;
        QVERIFY(foreign.open());
        // The file exists, so the refusal comes from its not being on the list and not from a
        // missing file.
        QVERIFY(!PrivateTempFiles::release(foreign.fileName()));
        QVERIFY(QFileInfo::exists(foreign.fileName()));
    }

    void capturesAnItemAtTheAskedSize() {
        QQuickWindow window;
        window.resize(200, 200);
        auto* receipt = new QQuickItem(window.contentItem());
        receipt->setSize(QSizeF(100, 150));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // On the heap because the test deletes it halfway, to see its files go while the user's
        // copy stays.
        auto* capture = new ItemCapture;
        QSignalSpy done(capture, &ItemCapture::captured);
        QSignalSpy failed(capture, &ItemCapture::failed);
        // Three times the item's 100 by 150 in both directions, so the proportions are kept.
        capture->capture(receipt, QSize(300, 450));
        // Waits for either signal, so a failed capture is reported at once instead of after a
        // timeout.
        QTRY_VERIFY(done.count() + failed.count() > 0);
        QCOMPARE(failed.count(), 0);
        const QString path = done.at(0).at(0).toString();
        QCOMPARE(QImageReader(path).size(), QSize(300, 450));
        QCOMPARE(modeOf(path), 0600);

        QTemporaryDir chosen;
        const QString copy = chosen.filePath(QStringLiteral("recibo.png"));
        QSignalSpy saved(capture, &ItemCapture::saved);
        capture->saveCopy(path, QUrl::fromLocalFile(copy));
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(QImageReader(copy).size(), QSize(300, 450));
        // A path not made here and a target that is not a local file are both refused. The count
        // is read without waiting, so `failed` must be emitted before saveCopy returns.
        capture->saveCopy(QStringLiteral("/etc/hostname"), QUrl::fromLocalFile(chosen.filePath("x")));  // not ours
        capture->saveCopy(path, QUrl(QStringLiteral("https://velmar.example/x.png")));
        QCOMPARE(failed.count(), 2);

        delete capture;  // the page closed: its files go with it
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QFileInfo::exists(copy));  // the user's copy stays

        ItemCapture orphan;
        QSignalSpy refused(&orphan, &ItemCapture::failed);
        QQuickItem loose;  // in no window: nothing to render
        orphan.capture(&loose);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("Não foi possível gerar a imagem."));
    }

    void sharesOnlyItsOwnFilesThroughTheShareSheet() {
        auto* sheet = velmar::embedding::channel(QString::fromLatin1(velmar::plugins::names::kShareSheet));
        QList<std::pair<QString, QVariantMap>> calls;
        bool refuse = false;
        // Stands in for the system's share sheet. It records each call, then answers "opened" or
        // throws, depending on `refuse`. It holds references to locals of this test, so it must
        // not stay installed once the test ends.
        sheet->setMethodCallHandler([&](QString method, QVariant args) -> QCoro::Task<QVariant> {
            calls.append({method, args.toMap()});
            if (refuse) throw velmar::embedding::ChannelError(QStringLiteral("io"), QStringLiteral("Sem espaço."));
            co_return QVariantMap{{QStringLiteral("action"), QStringLiteral("opened")}};
        });

        QQuickWindow window;
        window.resize(120, 120);
        auto* receipt = new QQuickItem(window.contentItem());
        receipt->setSize(QSizeF(80, 60));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ItemCapture capture;
        QSignalSpy done(&capture, &ItemCapture::captured);
        QSignalSpy shared(&capture, &ItemCapture::shared);
        QSignalSpy failed(&capture, &ItemCapture::failed);
        capture.capture(receipt);
        QTRY_COMPARE(done.count(), 1);
        const QString path = done.at(0).at(0).toString();

        capture.share(path, QStringLiteral("recibo.png"), QStringLiteral("Recibo da doação"));
        QTRY_COMPARE(shared.count(), 1);
        QCOMPARE(shared.at(0).at(0).toString(), QStringLiteral("opened"));
        QVERIFY(!capture.busy());
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].first, QStringLiteral("shareFiles"));
        QCOMPARE(calls[0].second.value(QStringLiteral("paths")).toStringList(), QStringList{path});
        QCOMPARE(calls[0].second.value(QStringLiteral("name")).toString(), QStringLiteral("recibo.png"));
        QCOMPARE(calls[0].second.value(QStringLiteral("text")).toString(), QStringLiteral("Recibo da doação"));

        capture.share(QStringLiteral("/etc/hostname"));  // not made here: never reaches the sheet
        // Read straight away: the refusal comes before any call to the channel, whose count stays
        // at 1.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(calls.size(), 1);

        refuse = true;
        capture.share(path);
        QTRY_COMPARE(failed.count(), 2);
        // The text of the channel's error reaches the user unchanged, and `busy` must clear after
        // a failure as it does after a success.
        QCOMPARE(failed.at(1).at(0).toString(), QStringLiteral("Sem espaço."));
        QVERIFY(!capture.busy());
        // Removes the handler before `calls` and `refuse`, which it refers to, go out of scope.
        velmar::embedding::ChannelHub::resetHandlers();
    }
};

VELMAR_TEST_MAIN(TstItemCapture)
#include "tst_item_capture.moc"
