// Checks QR drawing by reading the pictures back with ZXing, a reader separate from the drawing
// code. Text goes through renderQrImage to a QImage, and decode turns that into text again, so an
// encoding, scaling or styling mistake shows up as a mismatch. Other cases look at raw pixels, at
// the module count QrMatrix::encode reports, and at the validity of a QrCodeView. The define must
// come before the ZXing include, because it makes Result::text() return UTF-8 rather than a wide
// string.
#define ZX_USE_UTF8 1
#include "tests/support/test_support.h"

#include "core/shared/presenter/components/qr_code.h"

#include <QPainter>

#include <ZXing/ReadBarcode.h>

using namespace velmar::presenter;

namespace {
// Gives an empty string when no code is found, so comparing with a non-empty text fails instead of
// passing by accident.
QString decode(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    // Takes the row stride from bytesPerLine: QImage pads each row to four bytes, so with a width
    // such as 333 the rows would skew if the reader assumed stride equals width.
    const ZXing::Result result = ZXing::ReadBarcode(
        ZXing::ImageView(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum, gray.bytesPerLine()), hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}
}  // namespace

class TstQrCode : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("side");
        QTest::newRow("pix key") << "00020126580014br.gov.bcb.pix0136a1b2c3" << 240;
        QTest::newRow("accents") << "Inscrição confirmada: João Araújo, ação de graças às 19h" << 300;
        // 17 characters, 18 bytes in UTF-8, repeated 60 times: 1020 characters or 1080 bytes,
        // drawn larger to leave room for the many modules.
        QTest::newRow("long text") << QString("Dízimo e oferta, ").repeated(60) << 900;
        QTest::newRow("small side") << "https://exemplo.org/e/123" << 64;
    }
    void roundTrip() {
        QFETCH(QString, text);
        QFETCH(int, side);
        const QImage image = renderQrImage(text, side);
        QCOMPARE(image.size(), QSize(side, side));
        QCOMPARE(decode(image), text);
    }

    void modulesAreCrisp() {
        // At a size that fits whole pixels, every pixel is pure dark or pure light.
        const QImage image = renderQrImage(QStringLiteral("Velmar"), 333).convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int v = image.constScanLine(y)[x];
                if (v != 0 && v != 255) QFAIL(qPrintable(QStringLiteral("grey pixel at %1,%2").arg(x).arg(y)));
            }
    }

    // Every drawing option must still give a code a reader takes.
    void optionsReadBack_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("roundModules");
        QTest::addColumn<bool>("roundEyes");
        QTest::addColumn<int>("side");
        // Levels travel as plain ints, so the column needs no enum type; the test casts them back.
        QTest::newRow("share page: L, 10 px, round") << int(QrErrorCorrection::Low) << 10 << true << true << 200;
        QTest::newRow("ticket: round, quiet zone") << int(QrErrorCorrection::Medium) << -1 << true << true << 300;
        QTest::newRow("round modules only") << int(QrErrorCorrection::Quartile) << 16 << true << false << 260;
        QTest::newRow("round eyes only") << int(QrErrorCorrection::High) << 16 << false << true << 260;
        QTest::newRow("square, no margin in a frame") << int(QrErrorCorrection::High) << 0 << false << false << 240;
    }
    void optionsReadBack() {
        QFETCH(int, level);
        QFETCH(int, margin);
        QFETCH(bool, roundModules);
        QFETCH(bool, roundEyes);
        QFETCH(int, side);
        const QString text = QStringLiteral("https://velmar.app/igreja/8f2c41d0/convite?origem=qr");
        QrStyle style;
        style.level = static_cast<QrErrorCorrection>(level);
        style.margin = margin;
        style.roundModules = roundModules;
        style.roundEyes = roundEyes;
        style.dark = QColor(30, 30, 40);
        style.light = QColor(245, 245, 250);
        QImage image = renderQrImage(text, side, style);
        if (margin == 0) {  // readers need some light around: the page's frame gives it
            QImage framed(side + 40, side + 40, QImage::Format_RGB32);
            framed.fill(style.light);
            // The temporary painter is destroyed at the end of this statement, which ends painting
            // before framed is copied. A side of 240 gives a 280 pixel frame with 20 light pixels
            // on each side.
            QPainter(&framed).drawImage(20, 20, image);
            image = framed;
        }
        QCOMPARE(decode(image), text);
    }

    void levelAndMarginShapeTheCode() {
        const QString text = QStringLiteral("ticket_velmar_3f1e0c52-8a4b-4d7e-9c21-5b6a7e8f9d10");
        const int low = QrMatrix::encode(text, QrErrorCorrection::Low).size;
        const int high = QrMatrix::encode(text, QrErrorCorrection::High).size;
        QVERIFY2(high > low, "more correction needs more modules");

        // A margin in pixels: the band stays light and the code starts right inside it.
        QrStyle style;
        style.level = QrErrorCorrection::Low;
        style.margin = 10;
        const QImage image = renderQrImage(text, 200, style).convertToFormat(QImage::Format_Grayscale8);
        int firstDark = -1;
        // Scans one row from the left, at y = 200 / 6 = 33, which crosses the top left finder
        // pattern, whose outer column is dark. With no dark pixel the result stays -1 and fails
        // the lower bound.
        for (int x = 0; x < image.width() && firstDark < 0; ++x)
            if (image.pixelColor(x, image.height() / 6).value() < 128) firstDark = x;
        // Whole pixels per module between the two margins. If low is 29, this is 180 / 29 = 6, so
        // the first dark pixel may lie from 10 to 16; the extra module allows for centring the
        // leftover pixels.
        const int unit = (200 - 20) / low;
        QVERIFY2(firstDark >= 10 && firstDark <= 10 + unit, qPrintable(QString::number(firstDark)));
    }

    // Size 0 is how encode reports that there is no code, for empty and oversized text alike. The
    // view must also drop its earlier valid code when its text is cleared.
    void nothingToEncode() {
        QCOMPARE(QrMatrix::encode(QString()).size, 0);
        QCOMPARE(QrMatrix::encode(QString(8000, QChar('x'))).size, 0);  // beyond a QR code's capacity
        QrCodeView view;
        view.setText(QStringLiteral("abc"));
        QVERIFY(view.valid());
        view.setText(QString());
        QVERIFY(!view.valid());
    }
};

VELMAR_TEST_MAIN(TstQrCode)
#include "tst_qr_code.moc"
