/*
 * Exercises a canvas editor from its controller down to the pixels it paints. Tests change layers
 * through the controller, which keeps a selected index and a selection mark on each layer in its
 * model, and check that both agree. Saving and loading go through file dialogs that a fake channel
 * handler answers, and the outcome is read from toasts, since those operations finish later.
 * Toasts are global and the handler points at a member of the test object, so both are set up
 * again before each test. The last tests draw text into an image and compare the model's matrix
 * with the drawing rules.
 */
#include "tests/support/test_support.h"

#include "core/features/canvas/domain/canvas_rules.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/features/canvas/canvas_editor_controller.h"
#include "dashboard/features/canvas/canvas_text_item.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace velmar;
using namespace velmar::canvas;

namespace {
// What the file dialogs answer: the path chosen for each call, in order; empty = cancelled.
struct EditorDialogs {
    // Consumed from the front, one per dialog. Once the list is empty, every further dialog counts
    // as cancelled.
    QStringList answers;
    // The method name and arguments of each call, kept so that tests can check the suggested file
    // name and the file type filter.
    QList<QPair<QString, QVariantMap>> asked;
    // The handler keeps a pointer to this object, so the object has to stay at the same address
    // for as long as a dialog may be asked for.
    void install() {
        embedding::channel(QLatin1String(plugins::names::kFileSelector))->setMethodCallHandler([this](QString m, QVariant a) {
            asked.append({m, a.toMap()});
            const QString next = answers.isEmpty() ? QString() : answers.takeFirst();
            // An empty path is turned into an invalid QVariant, which is how a cancelled dialog is
            // reported to the caller.
            return editorReady(next.isEmpty() ? QVariant() : QVariant(next));
        });
    }
    // Wraps a ready value in the task type the channel expects. The value is taken by copy, so it
    // lives in the coroutine and not in the handler that has already returned.
    static QCoro::Task<QVariant> editorReady(QVariant v) { co_return v; }
};

// Returns every toast still on show, oldest entry included, so tests that compare the full list
// also prove that no extra message appeared.
QStringList editorToasts() {
    QStringList texts;
    for (const QVariant& t : presenter::UiFeedback::instance()->toasts()) texts.append(t.toMap().value("text").toString());
    return texts;
}

// A file that cannot be opened gives the same empty result as an empty file; the caller compares
// with real content, so either one fails the test.
QByteArray editorReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns true only if the file opened and the write took all the bytes, so a half-prepared test
// stops before it misleads.
bool editorWrite(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Collects the mark stored in each layer, bottom layer first. The controller's selected index is
// held separately, and comparing the two shows whether they moved together.
QList<bool> editorMarks(const CanvasEditorController& page) {
    QList<bool> marks;
    for (const CanvasElement& e : page.layers()->layers()) marks.append(e.isSelected);
    return marks;
}
}  // namespace

class TestCanvasEditor : public QObject {
    Q_OBJECT
private slots:
    // Qt Quick requires the graphics API to be chosen before the first window is created. The
    // software renderer lets the export test run on machines without a GPU.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    void init() {
        presenter::UiFeedback::instance()->removeAll();
        // Assigning to the member keeps its address, so the handler installed next points at the
        // fresh lists of this test.
        m_dialogs = EditorDialogs();
        m_dialogs.install();
    }

    // Adding selects the new layer only; the order buttons stop at either end, the selection follows.
    void addingSelectingAndOrdering() {
        CanvasEditorController page;
        // Reordering is the risky part for a model: the tester fails the test if a row move is
        // announced in a way that does not match the rows.
        QAbstractItemModelTester tester(page.layers(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.addTextElement();
        page.addImageElement();
        QCOMPARE(page.selectedIndex(), 1);
        QCOMPARE(editorMarks(page), (QList<bool>{false, true}));
        QCOMPARE(page.selectedLayer().value("kind").toString(), QStringLiteral("image"));
        QCOMPARE(page.layers()->data(page.layers()->index(0), CanvasLayerModel::TitleRole).toString(), QStringLiteral("Texto"));
        // The layer is followed by its id, because its index is exactly what the moves change.
        const QString imageId = page.layers()->at(1).id;
        // A later index lies further up, so index 1 of two layers is the top and this move must do
        // nothing.
        page.moveUp();  // already on top
        QCOMPARE(page.layers()->at(1).id, imageId);
        page.moveDown();
        QCOMPARE(page.layers()->at(0).id, imageId);
        QCOMPARE(page.selectedIndex(), 0);
        QCOMPARE(editorMarks(page), (QList<bool>{true, false}));
        page.moveDown();  // already at the bottom
        QCOMPARE(page.selectedIndex(), 0);
        page.moveUp();
        QCOMPARE(page.layers()->at(1).id, imageId);
        QCOMPARE(page.selectedIndex(), 1);
        page.deselectAll();
        QCOMPARE(page.selectedIndex(), -1);
        QVERIFY(page.selectedLayer().isEmpty());
        page.moveUp();  // nothing selected: nothing moves
        QCOMPARE(page.layers()->at(1).id, imageId);
    }

    void tapsSelectTheUpperBoxOrClear() {
        CanvasEditorController page;
        page.addTextElement();   // (50,50) 200×100
        page.addImageElement();  // (80,80) 200×200
        // The point lies in both boxes, text (50,50) to (250,150) and image (80,80) to (280,280),
        // so the upper layer, index 1, wins.
        page.onCanvasTapDown({100, 100});
        QCOMPARE(page.selectedIndex(), 1);
        // Only the text box covers (60,60), since the image starts at 80.
        page.onCanvasTapDown({60, 60});
        QCOMPARE(page.selectedIndex(), 0);
        page.setRotation(90);  // drawn over (100,0)..(200,200), box still (50,50)..(250,150)
        page.deselectAll();
        // The point lies inside the turned drawing but above the unturned box, whose top edge is
        // at y = 50. Taps are judged by the box, so nothing is selected.
        page.onCanvasTapDown({120, 10});
        QCOMPARE(page.selectedIndex(), -1);
        page.selectElement(1);
        page.onCanvasTapDown({600, 500});
        QCOMPARE(page.selectedIndex(), -1);
        QCOMPARE(editorMarks(page), (QList<bool>{false, false}));
    }

    // A drag from the empty canvas moves the selected layer; from a layer's corner it resizes
    // that layer (selected or not) while both sides stay above 20; elsewhere on a layer, nothing.
    void drags() {
        CanvasEditorController page;
        page.addTextElement();  // (50,50) 200×100
        // (10,10) is outside the layer, so the drag moves the selection by the sum of its steps:
        // 50 + 5 + 1 = 56 and 50 + 7 + 1 = 58.
        page.beginDrag({10, 10});
        page.dragBy({5, 7});
        page.dragBy({1, 1});
        page.endDrag();
        QCOMPARE(page.layers()->at(0).position, QPointF(56, 58));

        page.deselectAll();
        page.beginDrag({10, 10});
        page.dragBy({5, 5});  // nothing selected
        page.endDrag();
        QCOMPARE(page.layers()->at(0).position, QPointF(56, 58));

        // The layer now ends at (256,158), so this press lands 5 units inside its lower right
        // corner. Dragging by (10,-20) turns 200 by 100 into 210 by 80.
        page.beginDrag({56 + 195, 58 + 95});  // the handle, layer not selected
        page.dragBy({10, -20});
        QCOMPARE(QSizeF(page.layers()->at(0).width, page.layers()->at(0).height), QSizeF(210, 80));
        // 210 - 190 leaves exactly 20, which is not above the limit, so the step is dropped whole
        // instead of being cut to fit.
        page.dragBy({-190, 0});  // would leave 20
        QCOMPARE(page.layers()->at(0).width, 210.0);
        page.endDrag();

        // The layer covers (56,58) to (266,138), so this press hits its body, away from the
        // corner; neither position nor size may change.
        page.beginDrag({100, 100});  // the body of the layer
        page.dragBy({30, 30});
        page.endDrag();
        QCOMPARE(page.layers()->at(0).position, QPointF(56, 58));
        QCOMPARE(page.layers()->at(0).width, 210.0);

        page.selectElement(0);
        page.setLayerWidthText("5");  // the field has no lower bound
        QCOMPARE(page.layers()->at(0).width, 5.0);
    }

    void sizeFieldsIgnoreWhatIsNotAPositiveNumber() {
        CanvasEditorController page;
        QSignalSpy changed(&page, &CanvasEditorController::canvasChanged);
        // Each bad text leaves the width at 800 and must not even emit a change, otherwise the
        // canvas would be redrawn for nothing.
        for (const char* bad : {"0", "-3", "abc", ""}) page.setCanvasWidthText(QString::fromLatin1(bad));
        QCOMPARE(page.canvasWidth(), 800.0);
        QCOMPARE(changed.count(), 0);
        // The field takes any notation that reads as a number, exponents and fractions included:
        // "1e3" becomes 1000.
        page.setCanvasWidthText("1e3");
        page.setCanvasHeightText("250.5");
        QCOMPARE(page.canvasWidth(), 1000.0);
        QCOMPARE(page.canvasHeight(), 250.5);
        page.setBackground(QColor::fromRgba(canvas::kRed));
        QCOMPARE(page.backgroundColor().rgba(), canvas::kRed);

        page.addImageElement();
        page.setLayerHeightText("-1");
        page.setLayerHeightText("x");
        QCOMPARE(page.layers()->at(0).height, 200.0);
        page.toggleFlipHorizontal();
        // Two vertical flips cancel out while the single horizontal one stays, so the two flags
        // are shown to be independent.
        page.toggleFlipVertical();
        page.toggleFlipVertical();
        page.setOverlay(QColor::fromRgba(canvas::kBlue30));
        const CanvasElement& e = page.layers()->at(0);
        QVERIFY(e.flipHorizontal && !e.flipVertical);
        QCOMPARE(e.color, canvas::kBlue30);
    }

    void runsOfATextLayer() {
        CanvasEditorController page;
        page.addTextElement();
        // The spy starts after the layer was added, so its single signal belongs to addSegment()
        // alone.
        QSignalSpy count(&page, &CanvasEditorController::segmentCountChanged);
        // A new text layer already has one run, "Texto Exemplo", so adding one makes two.
        page.addSegment();
        QCOMPARE(page.segmentCount(), 2);
        QCOMPARE(count.count(), 1);
        // Only the keys given are changed: italic stays off and the letters stay black. The
        // outline colour arrives as a QColor and is stored as an ARGB number, 0xFFFF0000 for
        // opaque red.
        page.updateSegment(1, {{"text", "Olá"}, {"bold", true}, {"hasOutline", true}, {"outlineColor", QColor(Qt::red)}});
        page.updateSegment(7, {{"text", "fora"}});  // no such run
        const auto runs = *page.layers()->at(0).textSegments;
        QCOMPARE(runs[0].text, QStringLiteral("Texto Exemplo"));
        QCOMPARE(runs[1].text, QStringLiteral("Olá"));
        QVERIFY(runs[1].bold && runs[1].hasOutline && !runs[1].italic);
        QCOMPARE(runs[1].outlineColor, 0xFFFF0000u);
        QCOMPARE(runs[1].textColor, canvas::kBlack);
        QCOMPARE(page.selectedLayer().value("segments").toList().at(1).toMap().value("text").toString(), QStringLiteral("Olá"));
        // Adding the image moves the selection to it, so the run count now speaks of a layer
        // without runs and must be 0, not the 2 of the text layer.
        page.addImageElement();
        page.addSegment();  // image layers have no runs
        QCOMPARE(page.segmentCount(), 0);
    }

    // Save and reopen through the dialogs: the same layers, none selected, canvas kept.
    void layoutSavedAndReopened() {
        QTemporaryDir dir;
        const QString path = dir.filePath("desenho.json");
        CanvasEditorController page;
        page.addTextElement();
        page.addImageElement();
        // Changes the canvas before saving to show that its width does not travel with the layers:
        // the editor that loads the file still has 800.
        page.setCanvasWidthText("400");
        m_dialogs.answers = {path};
        page.exportLayout();
        QTRY_COMPARE(editorToasts(), QStringList{"Layout salvo em: desenho.json"});
        QCOMPARE(m_dialogs.asked.at(0).first, QStringLiteral("getSavePath"));
        // The digits differ from run to run, so the suggested name is matched by pattern.
        QVERIFY(QRegularExpression("^canvas_layout_\\d{13}\\.json$")
                    .match(m_dialogs.asked.at(0).second.value("suggestedName").toString()).hasMatch());
        const QByteArray saved = editorReadFile(path);
        // The file holds exactly what writeLayout() gives for the current layers, byte for byte.
        QCOMPARE(saved, writeLayout(page.layers()->layers()));

        CanvasEditorController other;
        // This layer must be gone after the import; had the file been added to it, the count below
        // would be 3 instead of 2.
        other.addTextElement();
        m_dialogs.answers = {path};
        other.importLayout();
        QTRY_VERIFY(editorToasts().contains("Layout importado com sucesso!"));
        QCOMPARE(m_dialogs.asked.at(1).first, QStringLiteral("openFile"));
        QCOMPARE(other.layers()->count(), 2);
        QCOMPARE(other.layers()->at(1).id, page.layers()->at(1).id);
        // The image was selected when the layout was saved, yet the import selects nothing,
        // neither by index nor by mark.
        QCOMPARE(other.selectedIndex(), -1);
        QCOMPARE(editorMarks(other), (QList<bool>{false, false}));
        QCOMPARE(other.canvasWidth(), 800.0);
        // Qt's own dialog reads a filter's patterns from its first parenthesis: a label holding
        // one ("Layout (JSON)") made it list no layout file at all.
        for (const auto& ask : m_dialogs.asked) {
            const QVariantMap group = ask.second.value("acceptedTypeGroups").toList().value(0).toMap();
            QCOMPARE(group.value("extensions").toStringList(), QStringList{"json"});
            const QString label = group.value("label").toString();
            QVERIFY2(!label.contains('(') && !label.contains(')'), qPrintable(ask.first + ": " + label));
        }
    }

    void badLayoutsChangeNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message");
        QTest::newRow("not json") << QByteArray("{oops") << true << "Arquivo de layout inválido.";
        QTest::newRow("not an array") << QByteArray("{}") << true << "Arquivo de layout inválido.";
        // positionX is written as 50 and positionY as 50.0. The values are equal, but JSON tells
        // an integer from a floating-point number, and the import is expected to refuse this
        // layout.
        QTest::newRow("integer position")
            << QByteArray(R"([{"id":"a","type":"image","positionX":50,"positionY":50.0,"width":1,"height":1,"rotation":0,)"
                          R"("flipHorizontal":false,"flipVertical":false,"color":0,"isSelected":false}])")
            << true << "Arquivo de layout inválido.";
        // No file is written for this row. The message names the file only, without its folder.
        QTest::newRow("gone") << QByteArray() << false << "Arquivo não encontrado: layout.json";
    }
    void badLayoutsChangeNothing() {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("layout.json");
        if (exists) QVERIFY(editorWrite(path, content));
        CanvasEditorController page;
        page.addTextElement();
        // Remembering the id shows that the original layer itself survived; a count of 1 could
        // also come from a replaced one.
        const QString id = page.layers()->at(0).id;
        m_dialogs.answers = {path};
        page.importLayout();
        QTRY_COMPARE(editorToasts(), QStringList{message});
        QCOMPARE(page.layers()->count(), 1);
        QCOMPARE(page.layers()->at(0).id, id);
        QCOMPARE(page.selectedIndex(), 0);
    }

    void cancelledAndFailedSaves() {
        CanvasEditorController page;
        page.exportLayout();  // the dialog answers nothing: cancelled
        QTRY_COMPARE(m_dialogs.asked.size(), 1);
        // A cancelled dialog should give no message. The short wait lets a wrongly sent toast
        // appear before the list is found empty.
        QTest::qWait(20);
        QVERIFY(editorToasts().isEmpty());
        // The folder in this path does not exist, so the file cannot be opened for writing and the
        // user must be told.
        m_dialogs.answers = {"/nenhuma/pasta/assim/layout.json"};
        page.exportLayout();
        QTRY_COMPARE(editorToasts(), QStringList{"Não foi possível salvar o layout."});
    }

    // Three pixels a point, JPEG where the user chose; the canvas colour is in the picture.
    void jpegAtThreeTimesTheCanvas() {
        QQuickWindow window;
        // The window is larger than the exported item on purpose: the picture size must follow the
        // item's 160 by 120 and not the window.
        window.resize(300, 300);
        auto* area = new QQuickItem(window.contentItem());
        area->setSize(QSizeF(160, 120));
        auto* text = new CanvasTextItem(area);
        text->setSize(QSizeF(160, 120));
        text->setSegments({CanvasLayerModel::runMap(canvas::newTextSegment())});
        window.setColor(Qt::white);
        window.show();
        // The item belongs to a live scene, so the test waits until the window is on screen before
        // asking for its picture.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTemporaryDir dir;
        const QString path = dir.filePath("quadro.jpg");
        CanvasEditorController page;
        m_dialogs.answers = {path};
        page.exportAsJpeg(area);
        QTRY_COMPARE(editorToasts(), QStringList{"Imagem salva em: quadro.jpg"});
        QVERIFY(QRegularExpression("^exported_canvas_\\d{13}\\.jpg$")
                    .match(m_dialogs.asked.at(0).second.value("suggestedName").toString()).hasMatch());
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // 160 * 3 = 480 and 120 * 3 = 360.
        QCOMPARE(reader.size(), QSize(480, 360));

        // Without an item there is nothing to draw. The failure toast joins the earlier success,
        // which makes two.
        page.exportAsJpeg(nullptr);
        QTRY_COMPARE(editorToasts().size(), 2);
        QCOMPARE(editorToasts().last(), QStringLiteral("Não foi possível exportar a imagem."));
    }

    // Runs scale to fit the box, against the left edge, centred vertically; the halo shows
    // around outlined letters only.
    void textLayerDrawing() {
        CanvasTextItem item;
        item.setSize(QSizeF(400, 300));
        TextSegment run = canvas::newTextSegment(QStringLiteral("AAAA"));
        item.setSegments({CanvasLayerModel::runMap(run)});
        // The size the runs take before scaling; the expected scale below is worked out from it,
        // so the test does not depend on the font of the machine.
        const QSizeF natural = item.naturalSize();
        QVERIFY(natural.width() > 0 && natural.height() > 0);
        // Calls paint() directly on a transparent image, so no window is needed and each opaque
        // pixel comes from the item.
        const auto render = [&item] {
            QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            item.paint(&p);
            return image;
        };
        // Finds the smallest rectangle around pixels of nearly full opacity in exactly this
        // colour. Soft letter edges are left out, so the box is slightly smaller than the drawn
        // text.
        const auto inked = [](const QImage& image, QRgb colour) {
            QRect box;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 200 && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const QImage plain = render();
        const QRect letters = inked(plain, canvas::kBlack);
        QVERIFY(!letters.isEmpty());
        QVERIFY2(letters.left() < 20, "against the left edge");
        // The smaller ratio decides, so the text fits both ways. A natural size of 40 by 20, for
        // example, gives min(10, 15) = 10 and fills the width.
        const qreal scale = std::min(400 / natural.width(), 300 / natural.height());
        // Allows a fifth less than the full width, because letters have side margins and their
        // soft edges are not counted.
        QVERIFY2(letters.width() > 0.8 * natural.width() * scale, "scaled to the box");
        // 150 is half the height of 300. The tolerance is wide because capital letters do not fill
        // their line evenly above and below.
        QVERIFY(std::abs((letters.top() + letters.bottom()) / 2.0 - 150) < 40);

        run.hasOutline = true;
        run.outlineColor = canvas::kRed;
        item.setSegments({CanvasLayerModel::runMap(run)});
        const QImage haloed = render();
        int reddish = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const QRgb p = haloed.pixel(x, y);
                // The halo may be faint and blended, so any visible pixel clearly redder than
                // green counts, where an exact colour match would miss it.
                if (qAlpha(p) > 30 && qRed(p) > qGreen(p) + 30) ++reddish;
            }
        QVERIFY(reddish > 50);
        // Pure black pixels must remain, which shows that the halo does not cover the letters.
        QVERIFY(!inked(haloed, canvas::kBlack).isEmpty());
    }

    // Turn, then mirror, about the box's centre: the model's matrix agrees with the rules.
    void matrixMatchesTheRules() {
        // Unequal sides, an angle that is no multiple of 90 and a single mirror make a wrong order
        // of steps or a wrong centre give different points.
        CanvasElement e = canvas::newImageElement("[#00000]", "x").copyWith({.width = 120, .height = 60, .rotation = 30,
                                                                             .flipHorizontal = true});
        const QMatrix4x4 m = CanvasLayerModel::matrixOf(e);
        for (const QPointF q : {QPointF(0, 0), QPointF(120, 0), QPointF(30, 45)}) {
            // The matrix works from the layer's own corner, so the position is added here;
            // fromLayer() already includes it.
            const QPointF viaMatrix = m.map(q) + e.position;
            const QPointF viaRules = canvas::fromLayer(e, q);
            // QMatrix4x4 stores floats, so the two ways can differ by rounding and are compared
            // with a small tolerance.
            QVERIFY2(std::abs(viaMatrix.x() - viaRules.x()) < 1e-3 && std::abs(viaMatrix.y() - viaRules.y()) < 1e-3,
                     qPrintable(QStringLiteral("%1,%2").arg(q.x()).arg(q.y())));
        }
    }

private:
    // A member rather than a local, because the channel handler keeps pointing at it between
    // tests.
    EditorDialogs m_dialogs;
};

VELMAR_TEST_MAIN(TestCanvasEditor)
#include "tst_canvas_editor.moc"
