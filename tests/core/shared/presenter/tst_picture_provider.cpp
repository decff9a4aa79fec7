#include "tests/support/test_support.h"

#include "core/shared/presenter/picture_provider.h"

#include <QImage>

using namespace velmar::presenter;

class TstPictureProvider : public QObject {
    Q_OBJECT
private slots:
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

    void servesResourcesAtTheirSourceSize() {
        PictureProvider provider;
        QSize size;
        const QImage logo = provider.requestImage(QStringLiteral("Velmar/Presenter/icons/logo.svg"), &size, QSize(88, 88));
        QVERIFY(!logo.isNull());
        QVERIFY(size.isValid());
        QCOMPARE(qMax(logo.width(), logo.height()), 88);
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

VELMAR_TEST_MAIN(TstPictureProvider)
#include "tst_picture_provider.moc"
