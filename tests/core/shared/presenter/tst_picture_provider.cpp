/*
 * Checks how pictures are sized, cropped and served to the interface. Two table-driven tests pin
 * the pure size arithmetic of pictureReadSize and pictureCoverRead, where no image is decoded. The
 * remaining tests go through PictureProvider::requestImage with ids of bundled resources. The crop
 * test joins both halves: it feeds the result of pictureCoverRead back into a plain request and
 * compares pixels with what the provider cropped itself.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/picture_provider.h"

#include <QImage>

using namespace velmar::presenter;

class TstPictureProvider : public QObject {
    Q_OBJECT
private slots:
    // A side of zero or less counts as not asked for, so the other side sets the scale: for
    // 100x50, a request of (60, 0) gives 60x30 and (-1, 10) gives 20x10. With both sides given,
    // the picture fits inside them and keeps its shape, so 40x40 gives 40x20.
    void readSizes_data() {
        QTest::addColumn<QSize>("full");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<bool>("scalable");
        QTest::addColumn<QSize>("read");
        QTest::newRow("nothing asked") << QSize(100, 50) << QSize() << true << QSize(100, 50);
        QTest::newRow("both sides keep the shape") << QSize(100, 50) << QSize(40, 40) << true << QSize(40, 20);
        QTest::newRow("width alone") << QSize(100, 50) << QSize(60, 0) << true << QSize(60, 30);
        QTest::newRow("height alone") << QSize(100, 50) << QSize(-1, 10) << true << QSize(20, 10);
        QTest::newRow("a drawing grows") << QSize(24, 24) << QSize(96, 96) << true << QSize(96, 96);
        // Only scalable sources may exceed their own size. The same 24x24 source and 96x96 request
        // as the row above stays at 24x24 once scalable is false.
        QTest::newRow("a bitmap does not grow") << QSize(24, 24) << QSize(96, 96) << false << QSize(24, 24);
        QTest::newRow("a bitmap shrinks") << QSize(100, 50) << QSize(50, 0) << false << QSize(50, 25);
        QTest::newRow("an empty picture") << QSize() << QSize(10, 10) << true << QSize();
    }
    void readSizes() {
        QFETCH(QSize, full);
        QFETCH(QSize, requested);
        QFETCH(bool, scalable);
        QFETCH(QSize, read);
        QCOMPARE(pictureReadSize(full, requested, scalable), read);
    }

    // Covering takes the larger of the two side ratios, then centres the box. For 1200x800 and a
    // 600x100 box the ratios are 0.5 and 0.125, so the picture is read at 600x400 and the part
    // starts at y = (400 - 100) / 2 = 150.
    void coverReads_data() {
        QTest::addColumn<QSize>("full");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("scalable");
        QTest::addColumn<QSize>("scaled");
        QTest::addColumn<QRect>("part");
        QTest::newRow("a wide band of a drawing") << QSize(1200, 800) << QSize(600, 100) << true << QSize(600, 400)
                                                  << QRect(0, 150, 600, 100);
        QTest::newRow("a tall box") << QSize(1200, 800) << QSize(100, 400) << true << QSize(600, 400)
                                    << QRect(250, 0, 100, 400);
        QTest::newRow("a drawing grows to cover") << QSize(24, 24) << QSize(96, 48) << true << QSize(96, 96)
                                                  << QRect(0, 24, 96, 48);
        // A bitmap too small for the box keeps its size and gives up area instead: the 4:1 box
        // shape cut from 100x100 is 100x25, and its top, (100 - 25) / 2 = 37.5, becomes 37.
        QTest::newRow("a bitmap is cut, not grown") << QSize(100, 100) << QSize(400, 100) << false << QSize(100, 100)
                                                    << QRect(0, 37, 100, 25);
        QTest::newRow("a bitmap shrinks to cover") << QSize(400, 200) << QSize(100, 100) << false << QSize(200, 100)
                                                   << QRect(50, 0, 100, 100);
        // One side at zero means there is no box: the full size comes back with a null part.
        QTest::newRow("no box") << QSize(100, 50) << QSize(0, 40) << true << QSize(100, 50) << QRect();
    }
    void coverReads() {
        QFETCH(QSize, full);
        QFETCH(QSize, box);
        QFETCH(bool, scalable);
        QFETCH(QSize, scaled);
        QFETCH(QRect, part);
        const PictureCover cover = pictureCoverRead(full, box, scalable);
        QCOMPARE(cover.scaled, scaled);
        QCOMPARE(cover.part, part);
    }

    // The covering part drawn alone is the middle of the whole drawing read at covering size.
    void coverDrawsOnlyTheBox() {
        PictureProvider provider;
        const QString logo = QStringLiteral("Velmar/Presenter/icons/logo.svg");
        QSize size;
        const QImage band = provider.requestImage(logo + QStringLiteral("?cover"), &size, QSize(120, 30));
        QCOMPARE(band.size(), QSize(120, 30));
        QCOMPARE(size, band.size());
        QSize full;
        provider.requestImage(logo, &full, QSize());
        const PictureCover cover = pictureCoverRead(full, QSize(120, 30), true);
        // The whole logo is read at the covering size and brought to the band's pixel format, so
        // that both sides of the comparison went through the same conversion.
        const QImage whole = provider.requestImage(logo, nullptr, cover.scaled).convertToFormat(band.format());
        QCOMPARE(whole.size(), cover.scaled);
        const QImage middle = whole.copy(cover.part);
        qint64 difference = 0;
        int drawn = 0;
        for (int y = 0; y < band.height(); ++y) {
            for (int x = 0; x < band.width(); ++x) {
                const QRgb a = band.pixel(x, y);
                const QRgb b = middle.pixel(x, y);
                difference += qAbs(qGray(a) - qGray(b)) + qAbs(qAlpha(a) - qAlpha(b));
                drawn += qAlpha(a) > 0;
            }
        }
        // Guards the comparison below, which two blank images would also pass: of the 3600 pixels
        // in 120x30, more than 360 must have some opacity.
        QVERIFY(drawn > band.width() * band.height() / 10);
        // At most one level per pixel on average: edges may round apart.
        QVERIFY2(difference <= band.width() * band.height(), qPrintable(QString::number(difference)));
    }

    void servesResourcesAtTheirSourceSize() {
        PictureProvider provider;
        QSize size;
        const QImage logo = provider.requestImage(QStringLiteral("Velmar/Presenter/icons/logo.svg"), &size, QSize(88, 88));
        QVERIFY(!logo.isNull());
        QVERIFY(size.isValid());
        QCOMPARE(qMax(logo.width(), logo.height()), 88);
        // An invalid requested size yields the natural size. It must equal the size reported for
        // the 88x88 request, so a plain request reports the source's size, not that of the image
        // returned.
        const QImage natural = provider.requestImage(QStringLiteral("Velmar/Presenter/icons/logo.svg"), nullptr, QSize());
        QCOMPARE(natural.size(), size);
    }

    // Only the program's resources: nothing from the disk, nothing that is not there.
    void servesNothingElse_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("missing") << "Velmar/Presenter/icons/none.svg";
        QTest::newRow("a file of the disk") << "/etc/hostname";
        QTest::newRow("climbing out") << "../etc/hostname";
        QTest::newRow("not a picture") << "Velmar/Presenter/qmldir";
    }
    void servesNothingElse() {
        QFETCH(QString, id);
        PictureProvider provider;
        QSize size;
        QVERIFY(provider.requestImage(id, &size, QSize(10, 10)).isNull());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
VELMAR_TEST_MAIN(TstPictureProvider)
#include "tst_picture_provider.moc"
