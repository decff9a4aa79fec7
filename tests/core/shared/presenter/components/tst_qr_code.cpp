#define ZX_USE_UTF8 1
#include "support/test_support.h"

#include "core/shared/presenter/components/qr_code.h"

#include <ZXing/ReadBarcode.h>

using namespace velmar::presenter;

namespace {
QString decode(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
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
