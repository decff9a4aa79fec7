/*
 * Exercises drawing on a screenshot and sending it as feedback, from bare strokes up to a real
 * window. FeedbackDrawing holds strokes in fractions of the picture, and compose() paints them
 * onto an image of whatever size it is given. FeedbackOverlay adds a screenshot, a current colour
 * and a submit step that answers later through its submitted signal. The overlay is reached
 * through instance(), so its state carries over from one slot to the next, and the slots run in
 * the order they are declared.
 */
#include "tests/support/drawn_corners.h"
#include "tests/support/test_support.h"

#include "core/shared/presenter/feedback/feedback_drawing.h"
#include "core/shared/presenter/feedback/feedback_overlay.h"
#include "core/commons/theme/theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// The plugin is linked statically, so without this reference the import of
// Velmar.Presenter.Feedback in the window test would not resolve.
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_FeedbackPlugin)

using namespace velmar::feedback;

namespace {
// A new QImage holds uninitialised pixels, so the fill is what makes the later comparisons with
// white meaningful.
QImage white(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}
}  // namespace

class TestFeedbackOverlay : public QObject {
    Q_OBJECT
private slots:
    void colorsInOrder() {
        QCOMPARE(FeedbackDrawing::colors(),
                 (QList<QColor>{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)}));
        // Stroke colours are chosen by index into this list: 0 is red, 1 green, 2 blue and 3
        // yellow, which the tests below rely on.
        QCOMPARE(FeedbackOverlay::instance()->colorList().size(), 4);
        // With this ratio, content of 400 x 500 gives a screenshot of 1200 x 1500, as the window
        // test checks.
        QCOMPARE(FeedbackOverlay::instance()->pixelRatio(), 3.0);
    }

    // Strokes are kept as fractions, so they land in the same place at any image size.
    void strokesComposeIntoTheImage_data() {
        QTest::addColumn<QSize>("size");
        // Both sizes have the same 2:1 shape, so a fraction such as (0.3, 0.5) means pixel (60,
        // 50) in the first and (180, 150) in the second.
        QTest::newRow("screen size") << QSize(200, 100);
        QTest::newRow("three times") << QSize(600, 300);
    }
    void strokesComposeIntoTheImage() {
        QFETCH(QSize, size);
        // begin() takes a colour index, a starting point and a width, and extend() adds points to
        // the stroke begun last. The three strokes stay clear of the sampled points of one
        // another.
        FeedbackDrawing drawing;
        drawing.begin(0, {0.1, 0.5}, 0.02);  // red across the middle
        drawing.extend({0.9, 0.5});
        drawing.begin(2, {0.5, 0.1}, 0.02);  // blue down the middle of the top half
        drawing.extend({0.5, 0.3});
        drawing.begin(3, {0.95, 0.95}, 0.02);
        drawing.extend({2.0, 2.0});  // dragged out of the picture: kept on its edge
        const QImage out = FeedbackDrawing::compose(white(size.width(), size.height()), drawing.strokes());
        QCOMPARE(out.size(), size);
        auto at = [&](qreal fx, qreal fy) { return out.pixelColor(int(fx * size.width()), int(fy * size.height())); };
        QCOMPARE(at(0.3, 0.5), QColor(Qt::red));
        // The blue stroke runs from 0.1 to 0.3 of the height, so 0.2 falls in its middle: pixel
        // (100, 20) in the smaller image.
        QCOMPARE(at(0.5, 0.2), QColor(Qt::blue));
        QCOMPARE(at(0.3, 0.8), QColor(Qt::white));
        QCOMPARE(drawing.strokes().last().points.last(), QPointF(1.0, 1.0));

        // One undo takes back a whole stroke, not a single point. The first removes the yellow one
        // and the second the blue one, so red must still be there.
        drawing.undo();
        drawing.undo();
        const QImage undone = FeedbackDrawing::compose(white(size.width(), size.height()), drawing.strokes());
        QCOMPARE(undone.pixelColor(int(0.5 * size.width()), int(0.2 * size.height())), QColor(Qt::white));
        QCOMPARE(undone.pixelColor(int(0.3 * size.width()), int(0.5 * size.height())), QColor(Qt::red));
    }

    void overlayTheme() {
        // The overlay's colours must equal those of a scheme computed here from the same seed
        // colour, so a change of seed in the theme has to be made here too.
        const auto scheme = velmar::Theme::schemeFor(QColor(0xFF, 0x98, 0x00), true);
        auto* overlay = FeedbackOverlay::instance();
        QCOMPARE(overlay->backgroundColor(), scheme.surface);
        QCOMPARE(overlay->sheetColor(), scheme.surfaceContainerHigh);
        QCOMPARE(overlay->textColor(), scheme.onSurface);
    }

    // Submitting hands back the text and the drawn-on PNG, after the overlay has closed.
    void submitHandsBackTextAndPng() {
        auto* overlay = FeedbackOverlay::instance();
        overlay->showScreenshot(white(300, 150));
        overlay->setColorIndex(1);
        overlay->beginStroke(0.2, 0.5);
        overlay->extendStroke(0.8, 0.5);
        QCOMPARE(overlay->strokeCount(), 1);
        // The spy has to exist before submit(), or an early emission would go unrecorded.
        QSignalSpy submitted(overlay, &FeedbackOverlay::submitted);
        overlay->submit(QStringLiteral("O botão não responde"));
        QCOMPARE(overlay->opened(), false);
        // wait() succeeds on an emission that comes after it starts, so this also proves that
        // submit() returns before the result is ready.
        QVERIFY(submitted.wait(10000));
        const QVariantMap result = submitted.first().first().toMap();
        QCOMPARE(result.value("text").toString(), QStringLiteral("O botão não responde"));
        const QImage png = QImage::fromData(result.value("screenshot").toByteArray(), "PNG");
        QCOMPARE(png.size(), QSize(300, 150));
        // The stroke spans x from 60 to 240 at y 75, so (150, 75) lies on it and (150, 20) lies
        // well above it.
        QCOMPARE(png.pixelColor(150, 75), QColor(Qt::green));
        QCOMPARE(png.pixelColor(150, 20), QColor(Qt::white));
        // A finished submission leaves no strokes behind for the next screenshot.
        QCOMPARE(overlay->strokeCount(), 0);

        // Closed: nothing more is drawn or sent.
        overlay->beginStroke(0.1, 0.1);
        overlay->submit(QStringLiteral("de novo"));
        QCOMPARE(overlay->strokeCount(), 0);
        // Submitting answers later, so a second result would not show at once. The pause lets the
        // event loop deliver one if it were on its way.
        QTest::qWait(50);
        QCOMPARE(submitted.size(), 1);
    }

    // The real thing in a window: opening takes a screenshot at three times the content's
    // size and shows the overlay over the content; "Enviar" closes it.
    void openingShowsTheOverlay() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Velmar.Presenter.Feedback
            FeedbackScope {
                width: 400; height: 500
                Rectangle { anchors.fill: parent; color: "white" }
            })",
                          QUrl(QStringLiteral("qrc:/tst_feedback/Root.qml")));
        // Setting a parent item below gives the root a place in the scene but no owner, so this
        // pointer keeps it alive. The engine is declared earlier and therefore outlives it.
        std::unique_ptr<QObject> created(component.create());
        QVERIFY2(created, qPrintable(component.errorString()));
        auto* root = qobject_cast<QQuickItem*>(created.get());
        QQuickWindow window;
        window.resize(400, 500);
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* overlay = FeedbackOverlay::instance();
        QCOMPARE(overlay->target()->objectName(), QStringLiteral("feedbackContent"));
        overlay->open();
        // Polled rather than compared once, because the overlay may open after open() has
        // returned.
        QTRY_VERIFY(overlay->opened());
        QCOMPARE(overlay->screenshot().size(), QSize(1200, 1500));
        QCOMPARE(overlay->screenshot().pixelColor(600, 750), QColor(Qt::white));
        auto* panel = root->findChild<QQuickItem*>(QStringLiteral("feedbackPanel"));
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->size(), QSizeF(400, 500));
        // Nothing above the overlay hands its buttons a font: their labels stand as written.
        QCOMPARE(velmar::test::capitalisedLabelProblems(panel), QStringList());

        // Dragging on the screenshot draws where the pointer went.
        auto* canvas = panel->findChild<QQuickItem*>(QStringLiteral("feedbackCanvas"));
        QVERIFY(canvas);
        // Layout may not have sized the canvas yet, and a zero width would put both ends of the
        // drag on the same spot.
        QTRY_VERIFY(canvas->width() > 0);
        // Fractions of the canvas become window coordinates, which is what the mouse events take.
        const QPoint from = canvas->mapToScene(QPointF(canvas->width() * 0.25, canvas->height() * 0.5)).toPoint();
        const QPoint to = canvas->mapToScene(QPointF(canvas->width() * 0.75, canvas->height() * 0.5)).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        QTest::mouseMove(&window, to);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
        QCOMPARE(overlay->strokeCount(), 1);
        const auto points = overlay->drawing().strokes().first().points;
        // The tolerance leaves room for rounding to whole pixels and for a drag that is noticed
        // slightly after the press.
        QVERIFY(qAbs(points.first().x() - 0.25) < 0.05 && qAbs(points.last().x() - 0.75) < 0.05);

        QSignalSpy submitted(overlay, &FeedbackOverlay::submitted);
        panel->findChild<QObject*>(QStringLiteral("feedbackText"))->setProperty("text", "Tela em branco");
        // Invoking the signal runs the button's handler without depending on where the button
        // lies.
        QMetaObject::invokeMethod(panel->findChild<QObject*>(QStringLiteral("feedbackSubmit")), "clicked");
        QVERIFY(submitted.wait(10000));
        const QVariantMap result = submitted.first().first().toMap();
        QCOMPARE(result.value("text").toString(), QStringLiteral("Tela em branco"));
        const QImage png = QImage::fromData(result.value("screenshot").toByteArray(), "PNG");
        QCOMPARE(png.size(), QSize(1200, 1500));
        // The drag crosses x from 300 to 900 at half height, so the centre is on it. Red also
        // shows that the colour is back at index 0, since an earlier slot left this same instance
        // on green.
        QCOMPARE(png.pixelColor(600, 750), QColor(Qt::red));
        // The panel goes away some time after the closing, so its absence is polled.
        QTRY_VERIFY(!root->findChild<QQuickItem*>(QStringLiteral("feedbackPanel")));
    }
};

VELMAR_TEST_MAIN(TestFeedbackOverlay)
#include "tst_feedback_overlay.moc"
