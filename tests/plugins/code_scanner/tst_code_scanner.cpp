#include "tests/support/test_support.h"

#include "plugins/code_scanner/code_scanner_plugin.h"
#include "core/shared/presenter/components/qr_code.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QPainter>
#include <QTemporaryDir>

using velmar::embedding::MethodChannel;
using velmar::plugins::CodeScannerPlugin;

class TstCodeScanner : public QObject {
    Q_OBJECT
private slots:
    void decodesOurQrFromAPhoto_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("check-in") << "https://velmar.example/checkin?e=42&p=Jo%C3%A3o";
        QTest::newRow("accents") << "Célula São João — irmã Conceição";
    }
    void decodesOurQrFromAPhoto() {
        QFETCH(QString, text);
        // The code sits small and off-centre on a grey photo, as a camera would see it.
        QImage photo(640, 480, QImage::Format_RGB32);
        photo.fill(QColor(120, 120, 120));
        QPainter(&photo).drawImage(QPoint(300, 150), velmar::presenter::renderQrImage(text, 220));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("foto.jpg"));
        QVERIFY(photo.save(path, "JPG", 90));

        MethodChannel events(QStringLiteral("scanner-test"));
        CodeScannerPlugin plugin(&events);
        const QVariantMap code = velmar::test::await(plugin.handle(QStringLiteral("decodeImage"), QVariantMap{{"path", path}})).toMap();
        QCOMPARE(code.value("text").toString(), text);
        QCOMPARE(code.value("format").toString(), QStringLiteral("QRCode"));

        // The viewfinder's frames arrive as images; one without a code is no failure.
        const QVariantMap frame = velmar::test::await(plugin.handle(QStringLiteral("decodeFrame"), QVariantMap{{"image", photo}})).toMap();
        QCOMPARE(frame.value("text").toString(), text);
        QImage empty(320, 240, QImage::Format_RGB32);
        empty.fill(Qt::darkGray);
        QVERIFY(velmar::test::await(plugin.handle(QStringLiteral("decodeFrame"), QVariantMap{{"image", empty}})).toMap().value("text").toString().isEmpty());
    }

    void noCodeOrNoFileIsAClearError() {
        QTemporaryDir dir;
        QImage blank(100, 100, QImage::Format_RGB32);
        blank.fill(Qt::white);
        const QString path = dir.filePath(QStringLiteral("branco.png"));
        QVERIFY(blank.save(path));
        MethodChannel events(QStringLiteral("scanner-test"));
        CodeScannerPlugin plugin(&events);
        const QString expected = QStringLiteral("Nenhum código foi encontrado na imagem.");
        QCOMPARE(velmar::test::failureOf(plugin.handle(QStringLiteral("decodeImage"), QVariantMap{{"path", path}})), expected);
        QCOMPARE(velmar::test::failureOf(plugin.handle(QStringLiteral("decodeImage"), QVariantMap{{"path", dir.filePath("x.png")}})), expected);
    }

    void withoutACameraItSaysSo() {
        MethodChannel events(QStringLiteral("scanner-test"));
        CodeScannerPlugin plugin(&events);
        const QVariantMap availability = velmar::test::await(plugin.handle(QStringLiteral("isAvailable"), {})).toMap();
        if (!QMediaDevices::videoInputs().isEmpty()) {
            QVERIFY(availability.value("available").toBool());
            QSKIP("this machine has a camera");
        }
        QVERIFY(!availability.value("available").toBool());
        QCOMPARE(availability.value("message").toString(), CodeScannerPlugin::noCameraMessage());
    }
};

VELMAR_TEST_MAIN(TstCodeScanner)
#include "tst_code_scanner.moc"
