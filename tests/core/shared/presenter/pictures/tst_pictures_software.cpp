#include "tests/support/test_support.h"

#include "tests/support/gateway/test_gateway.h"

#include "core/commons/cache/image_cache.h"
#include "core/shared/presenter/network_image_provider.h"
#include "core/shared/presenter/picture_provider.h"

#include <functional>
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_PagesPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_UiPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ContainersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)

using namespace velmar;
using namespace velmar::test;

namespace {
using Corners = presenter::PictureFinish::Corners;

QByteArray pngOf(const QColor& colour, int side) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    return png.data();
}

bool near(QRgb a, QColor b) {
    return qAbs(qRed(a) - b.red()) < 24 && qAbs(qGreen(a) - b.green()) < 24 && qAbs(qBlue(a) - b.blue()) < 24;
}
}  // namespace

// The kit's tinted, round and rounded pictures as the software renderer draws them (no shader
// runs there): each is checked by the pixels of a grabbed window over a white ground.
class TstPicturesSoftware : public QObject {
    Q_OBJECT
    QQmlEngine* engine = nullptr;
    TestGateway gw;
    std::unique_ptr<cache::ImageCache> images;
    QTemporaryDir cacheDir;

    QString address(const std::string& path) const {
        return gw.baseUrl().replace(QStringLiteral("/_functions/"), QString::fromStdString(path));
    }

    // ready: whether a grabbed frame shows what the test waits for (by default anything at its centre).
    QImage draw(const QByteArray& item, const std::function<bool(const QImage&)>& ready = {}) {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(100, 100);
        QQmlComponent component(engine);
        component.setData("import QtQuick\nimport Velmar.Presenter\nimport Velmar.Presenter.Pages\nimport Velmar.Presenter.Ui\n" + item,
                          QUrl(QStringLiteral("qrc:/picture_test.qml")));
        std::unique_ptr<QObject> object(component.create());
        auto* shown = qobject_cast<QQuickItem*>(object.get());
        if (!shown) qWarning() << component.errorString();
        if (!shown) return {};
        shown->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return {};
        // Pictures load off the UI thread: wait until the frame shows what the test waits for (a
        // placeholder may stand at the centre before the picture arrives).
        QImage frame;
        for (int i = 0; i < 100; ++i) {
            QTest::qWait(30);
            frame = window.grabWindow();
            if (ready ? ready(frame) : frame.pixel(50, 50) != qRgb(255, 255, 255)) break;
        }
        QTest::qWait(60);
        return window.grabWindow();
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QVERIFY(cacheDir.isValid());
        cache::ImageCache::Options options;
        options.directory = cacheDir.path();
        images = std::make_unique<cache::ImageCache>(options);
        engine = new QQmlEngine(this);
        engine->addImportPath(QStringLiteral("qrc:/"));
        presenter::registerPresenterImageProvider(engine, images.get());
    }

    // What a picture address's query asks for; an unreadable ask is left out, never guessed.
    void finishesFromTheQuery_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<int>("corners");
        QTest::newRow("plain") << "Velmar/a.svg" << "Velmar/a.svg" << QColor() << 0.0 << int(Corners::All);
        QTest::newRow("tint") << "Velmar/a.svg?tint=2040c0" << "Velmar/a.svg" << QColor(0x2040c0) << 0.0 << int(Corners::All);
        QTest::newRow("tint with alpha") << "a.svg?tint=802040c0" << "a.svg" << QColor::fromRgba(0x802040c0) << 0.0 << int(Corners::All);
        QTest::newRow("round and tint") << "a.svg?round&tint=ffffff" << "a.svg" << QColor(Qt::white) << -1.0 << int(Corners::All);
        QTest::newRow("radius") << "6869?radius=12" << "6869" << QColor() << 12.0 << int(Corners::All);
        QTest::newRow("top corners") << "6869?radius=12&top" << "6869" << QColor() << 12.0 << int(Corners::Top);
        QTest::newRow("bottom corners") << "6869?radius=12&bottom" << "6869" << QColor() << 12.0 << int(Corners::Bottom);
        QTest::newRow("top without a radius") << "a.svg?top" << "a.svg" << QColor() << 0.0 << int(Corners::All);
        QTest::newRow("bad tint") << "a.svg?tint=zz" << "a.svg" << QColor() << 0.0 << int(Corners::All);
        QTest::newRow("negative radius") << "a.svg?radius=-3" << "a.svg" << QColor() << 0.0 << int(Corners::All);
    }
    void finishesFromTheQuery() {
        QFETCH(QString, address);
        QFETCH(QString, path);
        QFETCH(QColor, tint);
        QFETCH(qreal, radius);
        QFETCH(int, corners);
        presenter::PictureFinish finish;
        QCOMPARE(presenter::picturePathOf(address, &finish), path);
        QCOMPARE(finish.tint, tint);
        QCOMPARE(finish.radius, radius);
        QCOMPARE(int(finish.corners), corners);
    }

    // The illustration of the empty and "Em breve" pages, in the colour asked for.
    void tintedPictureShowsInItsTint() {
        const QImage frame = draw("TintedPicture { width: 100; height: 100; picture: 'maintenance'; tint: '#2040c0' }");
        QVERIFY(!frame.isNull());
        int tinted = 0, other = 0;
        for (int y = 0; y < frame.height(); y += 2)
            for (int x = 0; x < frame.width(); x += 2) {
                const QRgb p = frame.pixel(x, y);
                if (near(p, QColor(0x2040c0))) ++tinted;
                else if (!near(p, Qt::white) && qBlue(p) < qRed(p)) ++other;  // a colour neither tint nor ground
            }
        QVERIFY2(tinted > 50, qPrintable(QString::number(tinted)));
        QCOMPARE(other, 0);
    }

    // A web picture cut round: its centre shows the picture, its corners the ground.
    void roundNetworkPictureIsCut_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("cornerCut");
        QTest::addColumn<bool>("bottomCornerCut");
        QTest::addColumn<bool>("edgeMiddleShown");
        QTest::newRow("circle") << QByteArray("CircleNetworkImage { width: 100; height: 100; url: '%1' }") << true << true << true;
        QTest::newRow("rounded corners") << QByteArray("ImageNetwork { width: 100; height: 100; radius: 30; url: '%1' }")
                                         << true << true << true;
        QTest::newRow("top corners") << QByteArray("ImageNetwork { width: 100; height: 100; radius: 30; "
                                                   "corners: 'top'; url: '%1' }")
                                     << true << false << true;
        QTest::newRow("bottom corners") << QByteArray("ImageNetwork { width: 100; height: 100; radius: 30; "
                                                      "corners: 'bottom'; url: '%1' }")
                                        << false << true << true;
        QTest::newRow("square") << QByteArray("ImageNetwork { width: 100; height: 100; url: '%1' }") << false << false << true;
        // The image field's preview of a chosen picture, with its frame's corner radius.
        QTest::newRow("image picker") << QByteArray("SelectImageWidget { width: 100; fixedHeight: 100; borderRadius: 30; "
                                                    "initialUrl: '%1' }")
                                      << true << true << true;
    }
    void roundNetworkPictureIsCut() {
        QFETCH(QByteArray, item);
        QFETCH(bool, cornerCut);
        QFETCH(bool, bottomCornerCut);
        QFETCH(bool, edgeMiddleShown);
        const std::string path = "/pictures/" + std::string(QTest::currentDataTag()) + ".png";
        const QByteArray red = pngOf(Qt::red, 64);
        gw.reply("GET", path, GatewayReply::text(200, red.toStdString(), "image/png"));
        const QImage frame = draw(item.replace("%1", address(path).toUtf8()),
                                  [](const QImage& f) { return near(f.pixel(50, 50), Qt::red); });
        QVERIFY(!frame.isNull());
        QVERIFY(near(frame.pixel(50, 50), Qt::red));
        QCOMPARE(near(frame.pixel(3, 3), Qt::white), cornerCut);
        QCOMPARE(near(frame.pixel(96, 96), Qt::white), bottomCornerCut);
        QCOMPARE(near(frame.pixel(50, 2), Qt::red), edgeMiddleShown);
    }

    // A church card's logo frame gets its width and height one after the other, on separate
    // passes: the picture is asked for once, at the size it settles on, and not while the frame
    // has no area (each ask is a download and a decode of its own).
    void pictureIsAskedForOnceItsSizeSettles() {
        const QByteArray red = pngOf(Qt::red, 64);
        gw.reply("GET", "/pictures/logo.png", GatewayReply::text(200, red.toStdString(), "image/png"));
        QQuickWindow window;
        window.resize(100, 100);
        QQmlComponent component(engine);
        component.setData("import QtQuick\nimport Velmar.Presenter\nImageNetwork { width: 100; height: 0; round: true; url: '" +
                              address("/pictures/logo.png").toUtf8() + "' }",
                          QUrl(QStringLiteral("qrc:/picture_test.qml")));
        std::unique_ptr<QObject> object(component.create());
        auto* logo = qobject_cast<QQuickItem*>(object.get());
        QVERIFY2(logo, qPrintable(component.errorString()));
        logo->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(300);
        QCOMPARE(gw.requestsTo("/pictures/logo.png").size(), size_t(0));
        logo->setHeight(100);
        QTRY_VERIFY(near(window.grabWindow().pixel(50, 50), Qt::red));
        QTest::qWait(100);
        QCOMPARE(gw.requestsTo("/pictures/logo.png").size(), size_t(1));
    }

    // A module whose icon is a photo shows the photo, not a square of the icon colour.
    void webPictureIconKeepsItsColours() {
        const QByteArray red = pngOf(Qt::red, 64);
        gw.reply("GET", "/pictures/icon.png", GatewayReply::text(200, red.toStdString(), "image/png"));
        const QImage frame = draw("VIcon { size: 100; color: 'black'; name: '" +
                                  address("/pictures/icon.png").toUtf8() + "' }");
        QVERIFY(!frame.isNull());
        QVERIFY(near(frame.pixel(50, 50), Qt::red));
    }
};

VELMAR_TEST_MAIN(TstPicturesSoftware)
#include "tst_pictures_software.moc"
