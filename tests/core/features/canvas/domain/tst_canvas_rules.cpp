/*
 * Checks the canvas rules that work on plain values: the defaults of new layers, reading a typed
 * size, finding the layer under a point, mapping between canvas and layer coordinates, resizing
 * and selecting. The layers for the geometry come from rulesLayer and go straight into the canvas
 * functions. Taps are tested against unturned boxes and drags against the layer as drawn, so the
 * same point can give different answers in the two searches. Results come back as new values,
 * which the slots compare with numbers worked out by hand.
 */
#include "tests/support/test_support.h"

#include "core/features/canvas/domain/canvas_rules.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace velmar;

namespace {
// Each layer gets the same id, so the tests can tell layers apart only by their place in the list.
// The rotation is in degrees, and the position is the top-left corner of the unturned box.
CanvasElement rulesLayer(QPointF position, double w, double h, double rotation = 0, bool flipH = false, bool flipV = false) {
    CanvasElement e = canvas::newImageElement(QStringLiteral("[#00001]"), QStringLiteral("https://a/b.png"));
    return e.copyWith({.position = position, .width = w, .height = h, .rotation = rotation, .flipHorizontal = flipH,
                       .flipVertical = flipV});
}
// Turning a point leaves small rounding errors, so mapped points are compared within 1e-9 and not
// exactly.
bool rulesNear(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; }
}  // namespace

class TestCanvasRules : public QObject {
    Q_OBJECT
private slots:
    void newLayers() {
        const QRegularExpression key(QStringLiteral("^\\[#[0-9a-f]{5}\\]$"));
        QVERIFY(key.match(canvas::newLayerId()).hasMatch());
        const CanvasElement text = canvas::newTextElement(QStringLiteral("[#abcde]"));
        QCOMPARE(text.type, ElementType::text);
        QCOMPARE(text.position, QPointF(50, 50));
        QCOMPARE(QSizeF(text.width, text.height), QSizeF(200, 100));
        QCOMPARE(text.textSegments->size(), 1);
        const TextSegment run = text.textSegments->first();
        QCOMPARE(run.text, QStringLiteral("Texto Exemplo"));
        QCOMPARE(run.textColor, canvas::kBlack);
        QCOMPARE(run.backgroundColor, canvas::kTransparent);
        QCOMPARE(run.outlineColor, canvas::kWhite);
        QVERIFY(!run.bold && !run.italic && !run.underline && !run.hasOutline);
        // The two kinds exclude each other's content: a text layer has no imageUrl and an image
        // layer has no textSegments, null in both cases and not empty.
        QVERIFY(!text.imageUrl);
        const CanvasElement image = canvas::newImageElement(QStringLiteral("[#abcdf]"), QStringLiteral("https://p/300"));
        QCOMPARE(image.position, QPointF(80, 80));
        QCOMPARE(QSizeF(image.width, image.height), QSizeF(200, 200));
        QCOMPARE(*image.imageUrl, QStringLiteral("https://p/300"));
        QVERIFY(!image.textSegments);
        QCOMPARE(image.color, canvas::kTransparent);
    }

    void sizeTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");  // 0: refused
        QTest::newRow("whole") << "640" << 640.0;
        QTest::newRow("decimal") << "800.0" << 800.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("tiny") << "0.5" << 0.5;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-5" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("words") << "abc" << 0.0;
        QTest::newRow("infinite") << "inf" << 0.0;
        QTest::newRow("not a number") << "nan" << 0.0;
        // 1e400 is beyond the largest double, about 1.8e308, and must be refused and not become
        // infinity.
        QTest::newRow("overflow") << "1e400" << 0.0;
    }
    void sizeTexts() {
        QFETCH(QString, text);
        QFETCH(double, value);
        const auto read = canvas::readSize(text);
        // Zero can mark a refusal because zero is itself not a valid size. The fallback of -1
        // matches no row, so an unexpected refusal fails the comparison without an empty optional
        // being read.
        if (value == 0) QVERIFY(!read);
        else QCOMPARE(read.value_or(-1), value);
    }

    // Taps take the unturned boxes, top-most first; the right and bottom edges are outside.
    void tapsHitUnturnedBoxes_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("hit");
        QTest::newRow("overlap takes the upper layer") << QPointF(150, 150) << 1;
        QTest::newRow("only the lower one") << QPointF(20, 20) << 0;
        QTest::newRow("left/top edges are inside") << QPointF(10, 10) << 0;
        // The box starts at 10 and is 100 wide, so x = 110 is the first value outside it.
        QTest::newRow("right edge is outside") << QPointF(110, 20) << -1;
        QTest::newRow("empty canvas") << QPointF(400, 20) << -1;
        // The upper layer is turned 45°: its drawn corner reaches above its box.
        QTest::newRow("drawn but outside the box") << QPointF(150, 90) << -1;
        // (101,101) lies in both boxes, and the later layer wins. The turned square reaches about
        // 70.7 from its centre (150,150) along each axis, so it covers points whose two distances
        // add up to that much; here they add up to 98.
        QTest::newRow("inside the box, not drawn there") << QPointF(101, 101) << 1;
    }
    void tapsHitUnturnedBoxes() {
        QFETCH(QPointF, point);
        QFETCH(int, hit);
        // The boxes span 10 to 110 and 100 to 200 on both axes. A layer later in the list lies on
        // top.
        const QList<CanvasElement> layers{rulesLayer({10, 10}, 100, 100), rulesLayer({100, 100}, 100, 100, 45)};
        QCOMPARE(canvas::hitIndex(layers, point), hit);
    }

    // The layer's frame maps both ways; turning comes before mirroring.
    void layerFrame() {
        const CanvasElement plain = rulesLayer({100, 50}, 200, 100);
        // Without a turn or mirror the mapping only subtracts the position: (110,60) less (100,50)
        // is (10,10).
        QVERIFY(rulesNear(canvas::toLayer(plain, {110, 60}), {10, 10}));
        // With y pointing down, a clockwise quarter turn takes an offset (x,y) from the centre to
        // (-y,x). The corner's offset (-100,-50) becomes (50,-100), which is (150,-50) on the
        // canvas.
        const CanvasElement turned = rulesLayer({0, 0}, 200, 100, 90);
        // A quarter turn clockwise about (100,50): the top-left corner goes to the top-right.
        QVERIFY(rulesNear(canvas::fromLayer(turned, {0, 0}), {150, -50}));
        const CanvasElement both = rulesLayer({0, 0}, 200, 100, 90, true, false);
        // Turned to (150,-50), then mirrored about x = 100.
        QVERIFY(rulesNear(canvas::fromLayer(both, {0, 0}), {50, -50}));
        for (const CanvasElement& e : {plain, turned, both, rulesLayer({3, 4}, 30, 70, 33, true, true)}) {
            // toLayer must undo fromLayer for every combination, so a change to the order of
            // turning and mirroring in one has to be made in reverse in the other.
            const QPointF q(12.5, 7.25);
            QVERIFY(rulesNear(canvas::toLayer(e, canvas::fromLayer(e, q)), q));
        }
        // A delta is a direction and ignores the layer's position and centre. Undoing the quarter
        // turn takes (0,10) to (10,0), so dragging down a turned layer widens it; in the next
        // check the mirror only flips the sign of x.
        QVERIFY(rulesNear(canvas::deltaToLayer(turned, {0, 10}), {10, 0}));
        QVERIFY(rulesNear(canvas::deltaToLayer(rulesLayer({0, 0}, 10, 10, 0, true), {5, 5}), {-5, 5}));
    }

    void dragsFindTheDrawnLayerAndItsCorner() {
        // The second box is centred on (250,50), and half a turn leaves its outline where it was.
        // It does swap the corners: (205,5) maps to (95,95) in the layer's frame, and (295,95)
        // maps to (5,5).
        const QList<CanvasElement> layers{rulesLayer({0, 0}, 100, 100), rulesLayer({200, 0}, 100, 100, 180)};
        QCOMPARE(canvas::drawnIndex(layers, {50, 50}), 0);
        QCOMPARE(canvas::drawnIndex(layers, {150, 50}), -1);
        QCOMPARE(canvas::drawnIndex(layers, {205, 5}), 1);
        QVERIFY(canvas::inResizeCorner(layers[0], canvas::toLayer(layers[0], {95, 95})));
        // A point must be near both the right and the bottom edge; being close to one of them is
        // not enough.
        QVERIFY(!canvas::inResizeCorner(layers[0], canvas::toLayer(layers[0], {80, 95})));
        QVERIFY(!canvas::inResizeCorner(layers[0], canvas::toLayer(layers[0], {95, 80})));
        // Half a turn: the handle is drawn at the top-left of the box.
        QVERIFY(canvas::inResizeCorner(layers[1], canvas::toLayer(layers[1], {205, 5})));
        QVERIFY(!canvas::inResizeCorner(layers[1], canvas::toLayer(layers[1], {295, 95})));
    }

    void resizing_data() {
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("grows") << QPointF(10, 5) << QSizeF(110, 105);
        QTest::newRow("shrinks") << QPointF(-50, -60) << QSizeF(50, 40);
        // The new size must be above 20: 100 - 80 gives exactly 20, so the layer keeps its old
        // size, while 20.5 in the last row is accepted.
        QTest::newRow("width would be 20") << QPointF(-80, 0) << QSizeF(100, 100);
        QTest::newRow("height would be 19") << QPointF(0, -81) << QSizeF(100, 100);
        QTest::newRow("just above 20") << QPointF(-79.5, -79.5) << QSizeF(20.5, 20.5);
    }
    void resizing() {
        QFETCH(QPointF, delta);
        QFETCH(QSizeF, size);
        const CanvasElement e = canvas::resizedBy(rulesLayer({0, 0}, 100, 100), delta);
        QCOMPARE(QSizeF(e.width, e.height), size);
    }

    void selectionMarksOneLayer() {
        const QList<CanvasElement> layers{rulesLayer({0, 0}, 10, 10), rulesLayer({0, 0}, 10, 10), rulesLayer({0, 0}, 10, 10)};
        // The three layers are identical, id included, so only the index can decide which one is
        // marked.
        const auto one = canvas::selectOnly(layers, 1);
        QVERIFY(!one[0].isSelected && one[1].isSelected && !one[2].isSelected);
        // Starts from the list that already has a mark, so that -1 has something to clear.
        const auto none = canvas::selectOnly(one, -1);
        QVERIFY(std::none_of(none.begin(), none.end(), [](const CanvasElement& e) { return e.isSelected; }));
    }
};

VELMAR_TEST_MAIN(TestCanvasRules)
#include "tst_canvas_rules.moc"
