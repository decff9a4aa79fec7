#include "tests/support/test_support.h"

#include "core/shared/presenter/network_image_provider.h"
#include "embedding/own_resources_only.h"
#include "embedding/view_controller.h"
#include "tests/support/gateway/test_gateway.h"
#include "tests/support/qml_warnings.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>

using velmar::test::GatewayReply;
using velmar::test::TestGateway;

namespace {
std::string smallPng() {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    return png.data().toStdString();
}
}  // namespace

// What service data can make a QML item fetch by itself, shown on the program's engine: none
// of it may reach the host it names.
class TstOwnResourcesOnly : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // The view controller tries App on its first turn of the loop; there is none here.
        qputenv("VELMAR_APP_LIBRARY", "/nonexistent/libApp.so");
    }

    // %1 is the origin of a local server that answers every request with a picture (with
    // viaKit: the hex of a picture's address there, as the kit's web-picture provider takes it).
    void nothingRemoteIsFetched_data() {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<bool>("viaKit");
        // A Text without a format guesses styled text from its content, and styled text loads <img>.
        QTest::newRow("plain Text showing markup") << "Text { text: 'Maria <img src=\"%1/t.png\">' }" << false;
        QTest::newRow("rich Text background")
            << "Text { textFormat: Text.RichText; text: '<table background=\"%1/b.png\"><tr><td>a</td></tr></table>' }"
            << false;
        QTest::newRow("rich TextEdit picture")
            << "TextEdit { textFormat: TextEdit.RichText; text: '<p><img src=\"%1/e.png\"></p>' }" << false;
        QTest::newRow("Image with a remote source") << "Image { source: '%1/i.png' }" << false;
        QTest::newRow("markup naming the kit's provider") << "Text { text: 'Maria <img src=\"image://netimage/%1\">' }"
                                                          << true;
    }
    void nothingRemoteIsFetched() {
        QFETCH(QString, qml);
        QFETCH(bool, viaKit);
        TestGateway server;
        const std::string png = smallPng();
        server.setFallback([png](const velmar::test::GatewayRequest&) { return GatewayReply::text(200, png, "image/png"); });
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
        const auto hexOf = [](const QString& url) { return QString::fromLatin1(url.toUtf8().toHex()); };

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^velmar: ")));
        velmar::embedding::ViewController program;
        velmar::presenter::registerPresenterImageProvider(program.engine());  // as App's entry does
        {
            velmar::test::qml_warnings::Capture warnings;
            const QString shown = qml.arg(viaKit ? hexOf(origin + QLatin1String("/n.png")) : origin);
            QVERIFY(!show(program.engine(), shown, [&] { return server.requestCount() > 0; }));
            QCOMPARE(server.requestCount(), size_t(0));
            // What was refused is said, as the reason the picture is missing.
            for (const QString& w : warnings.take())
                QVERIFY2(w.contains(QLatin1String("recusado")) || w.contains(QLatin1String("imagem")), qPrintable(w));
        }
        // The same item on an engine of its own, or a picture the kit itself asked for, does
        // fetch (at other addresses: the pictures loaded are shared), so the zero above means
        // something.
        const QString control = origin + QLatin1String("/control");
        if (viaKit) velmar::presenter::NetworkImageProvider::sourceFor(control + QLatin1String("/n.png"));
        QVERIFY(show(viaKit ? program.engine() : nullptr, qml.arg(viaKit ? hexOf(control + QLatin1String("/n.png")) : control),
                     [&] { return server.requestCount() > 0; }));
    }

    // The program's own pictures still load on that engine.
    void ownPicturesStillLoad() {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^velmar: ")));
        velmar::embedding::ViewController program;
        const QString inline64 = QString::fromLatin1(QByteArray::fromStdString(smallPng()).toBase64());
        QQmlComponent c(program.engine());
        c.setData(QStringLiteral("import QtQuick\nImage { source: 'data:image/png;base64,%1' }").arg(inline64).toUtf8(), QUrl());
        std::unique_ptr<QObject> image(c.create());
        QVERIFY2(image, qPrintable(c.errorString()));
        QTRY_COMPARE(image->property("status").toInt(), 1);  // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), QSize(8, 8));
    }

private:
    // Shows the item (on a plain engine when none is given) until fetched() holds or a while
    // has passed; whether it held.
    template <typename Fetched>
    bool show(QQmlEngine* engine, const QString& qml, Fetched fetched) {
        std::unique_ptr<QQmlEngine> own;
        if (!engine) engine = (own = std::make_unique<QQmlEngine>()).get();
        QQmlComponent c(engine);
        c.setData(("import QtQuick\n" + qml).toUtf8(), QUrl());
        std::unique_ptr<QObject> o(c.create());
        auto* item = qobject_cast<QQuickItem*>(o.get());
        if (!item) qWarning("%s", qPrintable(c.errorString()));
        if (!item) return false;
        QQuickWindow window;
        window.resize(300, 200);
        item->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return false;
        window.grabWindow();
        const bool held = QTest::qWaitFor(fetched, 1500);
        window.grabWindow();
        item->setParentItem(nullptr);
        return held;
    }
};

VELMAR_TEST_MAIN(TstOwnResourcesOnly)

#include "tst_own_resources_only.moc"
