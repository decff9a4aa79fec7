#include "tests/support/test_support.h"

#include "core/shared/presenter/components/receipt_share.h"
#include "core/shared/presenter/state/error_sink.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QFileInfo>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>

#include <sys/stat.h>

using namespace velmar::presenter;

class TstReceiptShare : public QObject {
    Q_OBJECT

    QList<QVariantMap> calls;
    // Error text the handler throws; while it is empty, requests succeed.
    QString refuseWith;

private slots:
    void initTestCase() {
        // Has to run before the first window is created, since Qt fixes the graphics backend then.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        auto* sheet = velmar::embedding::channel(QString::fromLatin1(velmar::plugins::names::kShareSheet));
        sheet->setMethodCallHandler([this](QString, QVariant args) -> QCoro::Task<QVariant> {
            // Recorded before the refusal, so a refused request is counted as well.
            calls.append(args.toMap());
            if (!refuseWith.isEmpty()) throw velmar::embedding::ChannelError(QStringLiteral("share"), refuseWith);
            co_return QVariantMap{{QStringLiteral("action"), QStringLiteral("opened")}};
        });
    }
    // The handler stays installed for the whole run, so requests and refusals left by one case
    // would otherwise leak into the next.
    void init() {
        calls.clear();
        refuseWith.clear();
    }

    void failureToast_data() {
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("explains");
        QTest::addColumn<QString>("toast");
        QTest::newRow("plain") << "Sem espaço." << false << "Ocorreu um erro: Sem espaço.";
        QTest::newRow("denied, plain receipt") << "Permission denied" << false << "Ocorreu um erro: Permission denied";
        // Matching ignores case and finds the phrase inside a longer message; without explains,
        // the row above keeps the raw error.
        QTest::newRow("denied, explained") << "NotAllowed: Permission DENIED" << true
                                           << "Ocorreu um erro: Seu dispositivo não permite fazer o compartilhamento via navegador.";
        // An empty result means this error has no message for the user.
        QTest::newRow("needs a gesture") << "Must be handling a user Gesture to perform a share request." << true << "";
        QTest::newRow("other, explained") << "Sem espaço." << true << "Ocorreu um erro: Sem espaço.";
    }
    void failureToast() {
        QFETCH(QString, error);
        QFETCH(bool, explains);
        QFETCH(QString, toast);
        QCOMPARE(ReceiptShare::failureToast(error, explains), toast);
    }

    void drawsAtItsRatioToAPrivateFileAndShares() {
        QQuickWindow window;
        window.resize(200, 200);
        // The window's content item owns the receipt, which is freed along with the window.
        auto* receipt = new QQuickItem(window.contentItem());
        receipt->setSize(QSizeF(90, 50));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        ReceiptShare share;
        share.setProperty("pixelRatio", 2);
        share.setProperty("settleMs", 10);
        QSignalSpy shared(&share, &ReceiptShare::shared);
        share.share(receipt);
        // busy is set before share() returns, while the drawing itself waits for the event loop.
        // That is what lets the next call be turned away, leaving one request in calls.
        QVERIFY(share.busy());
        share.share(receipt);  // a second press while busy does nothing
        QVERIFY(shared.wait());
        QCOMPARE(calls.size(), 1);
        const QStringList paths = calls[0].value(QStringLiteral("paths")).toStringList();
        QCOMPARE(paths.size(), 1);
        QCOMPARE(calls[0].value(QStringLiteral("name")).toString(), QStringLiteral("comprovante.png"));
        // 90 by 50 at a pixel ratio of 2 gives 180 by 100.
        QCOMPARE(QImageReader(paths[0]).size(), QSize(180, 100));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(paths[0]).constData(), &st), 0);
        // Only the owner may read or write the file, whatever name the share sheet is given for
        // it.
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QVERIFY(QFileInfo(paths[0]).fileName() != QStringLiteral("image.png"));
        QVERIFY(!share.busy());

        // The next share writes another file; the earlier one is not reused.
        share.share(receipt);
        QTRY_COMPARE(shared.count(), 2);
        QVERIFY(calls[1].value(QStringLiteral("paths")).toStringList()[0] != paths[0]);
    }

    void refusalShowsTheToast() {
        QQuickWindow window;
        window.resize(100, 100);
        auto* receipt = new QQuickItem(window.contentItem());
        receipt->setSize(QSizeF(40, 40));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        refuseWith = QStringLiteral("Permission denied");
        ReceiptShare share;
        share.setProperty("settleMs", 0);
        share.setProperty("explainsRefusal", true);
        // Both spies are connected before share(), so no early signal is missed. ErrorSink is a
        // single shared instance, and the spy counts only toasts raised from here on.
        QSignalSpy toast(ErrorSink::instance(), &ErrorSink::toastRequested);
        QSignalSpy failed(&share, &ReceiptShare::failed);
        share.share(receipt);
        QVERIFY(failed.wait());
        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.at(0).at(0).toString(),
                 QStringLiteral("Ocorreu um erro: Seu dispositivo não permite fazer o compartilhamento via navegador."));

        // A receipt gone before the draw fails as a capture, not a crash.
        auto* gone = new QQuickItem(window.contentItem());
        // Reuses the same object, so the earlier failure must have cleared busy; otherwise this
        // call would be ignored and the count would stay at 1.
        share.share(gone);
        delete gone;
        QTRY_COMPARE(failed.count(), 2);
    }
};

VELMAR_TEST_MAIN(TstReceiptShare)
#include "tst_receipt_share.moc"
