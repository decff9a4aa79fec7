/*
 * Takes canvas layers through canvas::writeLayout and canvas::readLayout and checks which files
 * are accepted and what they turn into. One slot starts from elements in memory and compares the
 * written bytes. The others start from JSON text, much of it built by canvasLayer, and look at the
 * elements read or at the refusal. No state passes between the slots.
 */
#include "tests/support/test_support.h"

#include "core/features/canvas/domain/entities/canvas_element.h"

using namespace velmar;

namespace {
// The position and colour are pasted in as raw JSON, so a caller can pass a wrong number form or a
// quoted text. The position must bring both of its keys without a comma at either end. The layer
// is stored as selected, which lets readingRules show that the flag is dropped on reading.
QByteArray canvasLayer(const char* position, const char* color = "4294967295") {
    return QByteArray(R"([{"id":"layer-1","type":"image","textSegments":null,"imageUrl":"https://a/b.png",)") + position +
           R"(,"width":200,"height":200.0,"rotation":0.0,"flipHorizontal":false,"flipVertical":true,"color":)" + color +
           R"(,"isSelected":true}])";
}
}  // namespace

class TestCanvasElement : public QObject {
    Q_OBJECT
private slots:
    // A written layout reads back the same, reals keeping their decimal point.
    void layoutRoundTrip() {
        CanvasElement text;
        text.id = QStringLiteral("layer-1");
        text.type = ElementType::text;
        text.textSegments = QList<TextSegment>{TextSegment{.text = QStringLiteral("Texto Exemplo")},
                                               TextSegment{.text = QStringLiteral("Novo"), .bold = true, .outlineColor = 0x4DF44336u}};
        text.position = QPointF(50, 50);
        text.width = 200;
        text.height = 100;
        const QByteArray file = canvas::writeLayout({text});
        QVERIFY(file.startsWith(R"([{"id":"layer-1","type":"text","textSegments":[{"text":"Texto Exemplo","bold":false,)"));
        QVERIFY(file.contains(R"("imageUrl":null,"positionX":50.0,"positionY":50.0,"width":200.0,"height":100.0,"rotation":0.0,)"));
        // Colours are written as unsigned decimal numbers: 0x4DF44336 is 1307853622.
        QVERIFY(file.contains(R"("outlineColor":1307853622)"));
        const auto back = canvas::readLayout(file);
        QVERIFY(back);
        QCOMPARE(back->size(), 1);
        // Writing the layers just read must give the same bytes, so this catches a field lost in
        // either direction as well as a changed number form.
        QCOMPARE(canvas::writeLayout(*back), file);
        QCOMPARE(canvas::writeLayout({}), QByteArray("[]"));
        QCOMPARE(canvas::readLayout("[]")->size(), 0);
    }

    void readingRules() {
        // 8589934591 is 0x1FFFFFFFF, one bit wider than a colour, and cutting it to 32 bits leaves
        // 0xFFFFFFFF. 1e2 has no decimal point but its exponent makes it a real in JSON, so it
        // passes as a position.
        const auto read = canvas::readLayout(canvasLayer(R"("positionX":80.5,"positionY":1e2)", "8589934591"));
        QVERIFY(read);
        const CanvasElement& e = read->first();
        QCOMPARE(e.type, ElementType::image);
        QCOMPARE(e.width, 200.0);         // any number for sizes
        QCOMPARE(e.color, 0xFFFFFFFFu);  // the low 32 bits of a wider value
        QCOMPARE(e.position, QPointF(80.5, 100));
        QCOMPARE(e.isSelected, false);    // nothing is selected after reading
        QCOMPARE(elementTypeText(e.type), QStringLiteral("ElementType.image"));
        // A text layer without runs gets one empty run.
        const auto bare = canvas::readLayout(R"([{"id":"t","type":"text","positionX":1.0,"positionY":2.0,"width":1,"height":1,)"
                                             R"("rotation":0,"flipHorizontal":false,"flipVertical":false,"color":0,"isSelected":false}])");
        QVERIFY(bare);
        QCOMPARE(bare->first().textSegments->size(), 1);
        QCOMPARE(bare->first().textSegments->first().text, QString());
    }

    void badLayoutsAreRefused_data() {
        QTest::addColumn<QByteArray>("file");
        // Only the form of the number is wrong here: 50 is refused where 50.0 is accepted,
        // although width and height may be integers.
        QTest::newRow("integer position") << canvasLayer(R"("positionX":50,"positionY":50.0)");
        QTest::newRow("not json") << QByteArray("[{");
        QTest::newRow("not an array") << QByteArray(R"({"id":"x"})");
        QTest::newRow("colour as text") << canvasLayer(R"("positionX":5.0,"positionY":5.0)", "\"white\"");
        QTest::newRow("flip missing") << QByteArray(R"([{"id":"x","positionX":1.0,"positionY":1.0,"width":1,"height":1,"rotation":0,)"
                                                   R"("flipHorizontal":false,"color":0,"isSelected":false}])");
        QTest::newRow("segment without colour")
            << QByteArray(R"([{"id":"t","type":"text","textSegments":[{"text":"a","bold":false}],"positionX":1.0,)"
                          R"("positionY":2.0,"width":1,"height":1,"rotation":0,"flipHorizontal":false,"flipVertical":false,)"
                          R"("color":0,"isSelected":false}])");
        QTest::newRow("element not an object") << QByteArray("[1]");
    }
    void badLayoutsAreRefused() {
        QFETCH(QByteArray, file);
        // A refusal is an empty result and not an exception; an exception leaving readLayout would
        // fail the row.
        QVERIFY(!canvas::readLayout(file));
    }
};

VELMAR_TEST_MAIN(TestCanvasElement)
#include "tst_canvas_element.moc"
