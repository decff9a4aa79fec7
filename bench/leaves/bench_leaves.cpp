// Builds many of each of the kit's smallest pieces and times each batch from its creation to
// its first drawn frame (software renderer), medians of several rounds:
//   QT_QPA_PLATFORM=offscreen build/bin/velmar-bench-leaves [rounds] [only this batch's label]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Compares the cost of small QML pieces by building each kind in bulk, from a table that pairs a
// label and a count with a QML source. For each batch main makes one untimed pass and then the
// timed rounds, with timeBatch returning the creation time and the first frame's time separately.
// All batches share one engine and one window, and each is deleted before the next is made, so a
// frame draws a single batch. The printed figures are medians, in total and per piece.
struct Batch {
    const char* label;
    // Used only for printing and as the divisor of the per-piece times, so it must equal the
    // Repeater's model number in the QML.
    int count;
    const char* qml;  // a Flow whose Repeater builds `count` pieces
};

// The labels double as the command line's filter, which must match one exactly, spaces included.
const Batch kBatches[] = {
    {"glyph icon", 400, R"(
import QtQuick
import Velmar.Presenter
Flow { width: 1200; Repeater { model: 400; VIcon { name: index % 2 ? "EvaIcons.homeOutline" : "grid_view" } } })"},
    {"image icon", 100, R"(
import QtQuick
import Velmar.Presenter
Flow { width: 1200; Repeater { model: 100; VIcon { name: "qrc:/Velmar/Presenter/icons/close.svg" } } })"},
    {"text", 400, R"(
import QtQuick
import Velmar.Presenter
Flow { width: 1200; Repeater { model: 400; VText { width: 120; text: "Igreja número " + index } } })"},
    {"marked text", 400, R"(
import QtQuick
import Velmar.Presenter
Flow { width: 1200; Repeater { model: 400; VText { width: 120; text: "Saldo {{R$ " + index + ",00}}" } } })"},
    {"button", 200, R"(
import QtQuick
import Velmar.Presenter
Flow { width: 1200; Repeater { model: 200; VButton { label: "Salvar " + index } } })"},
    {"icon button", 200, R"(
import QtQuick
import Velmar.Presenter
Flow { width: 1200; Repeater { model: 200; VButton { label: "Abrir " + index; leadingIcon: "EvaIcons.homeOutline" } } })"},
    {"tap target", 400, R"(
import QtQuick
import Velmar.Presenter
Flow { width: 1200; Repeater { model: 400; Rectangle { width: 50; height: 30; KeyTapTarget {} } } })"},
    {"scroll view", 100, R"(
import QtQuick
import Velmar.Presenter
Flow { width: 1200; Repeater { model: 100; VScrollView { width: 110; height: 60; Rectangle { width: 100; height: 40 } } } })"},
    {"picture", 200, R"(
import QtQuick
import Velmar.Presenter
Flow {
    width: 1200
    Component { id: failed; Rectangle { color: "gray" } }
    Repeater { model: 200; ImageNetwork { width: 40; height: 40; url: ""; errorBuilder: failed } }
})"},
    {"church card", 48, R"(
import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Sections
QzGrid {
    width: 1200
    breakpoints: [600, 900]
    horizontalSpacing: 16
    verticalSpacing: 16
    Repeater {
        model: 48
        CardChurchDashboard { church: ({ _id: "c" + index, name: "Igreja " + index, username: "igreja" + index, visibility: index % 2 === 0 }) }
    }
})"},
};

struct Timing {
    // Stays -1 when the batch could not be made, which no real timing can give.
    double create = -1;  // ms to the batch made and in the window
    double frame = -1;   // ms of its first frame after that
};

Timing timeBatch(QQmlEngine& engine, QQuickWindow& window, const Batch& b) {
    QQmlComponent component(&engine);
    // The source is compiled before the clock starts, so creation covers only making the objects.
    component.setData(b.qml, QUrl(QStringLiteral("qrc:/bench_leaves.qml")));
    QElapsedTimer clock;
    clock.start();
    auto* item = qobject_cast<QQuickItem*>(component.create());
    // Also reached when the root object is not a QQuickItem; the caller then gets both times as
    // -1.
    if (!item) {
        std::fprintf(stderr, "%s: %s\n", b.label, qPrintable(component.errorString()));
        return {};
    }
    item->setParentItem(window.contentItem());
    Timing t;
    t.create = clock.nsecsElapsed() / 1e6;
    // Lets pending layout and posted events run first; grabWindow then renders the frame before it
    // returns.
    QCoreApplication::processEvents();
    window.grabWindow();
    // The clock is never restarted, so the creation time is taken off: 20 ms in all with 12 ms of
    // creation leaves 8 ms for the frame.
    t.frame = clock.nsecsElapsed() / 1e6 - t.create;
    // The item is removed and the events this posts are handled here, outside either timing and
    // before the next round starts its clock.
    delete item;
    QCoreApplication::processEvents();
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    // The graphics API must be chosen before the first window is made.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1, so the medians below have at least
    // one value.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(1200, 800);
    window.show();
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const Batch& b : kBatches) {
        if (!only.isEmpty() && only != QLatin1String(b.label)) continue;
        timeBatch(engine, window, b);  // the types' first load is not what is timed
        std::vector<double> creates, frames;
        for (int r = 0; r < rounds; ++r) {
            const Timing t = timeBatch(engine, window, b);
            creates.push_back(t.create);
            frames.push_back(t.frame);
        }
        // Each list is sorted on its own, so the two medians may come from different rounds. With
        // 15 rounds the middle is index 7; an even number takes the upper of the two middle
        // values.
        std::sort(creates.begin(), creates.end());
        std::sort(frames.begin(), frames.end());
        const double create = creates[creates.size() / 2], frame = frames[frames.size() / 2];
        // Milliseconds times 1000 over the count gives microseconds a piece: 8 ms for 400 pieces
        // is 20 us.
        std::printf("%-12s x%-4d made %7.2f ms (%6.1f us each)  first frame %7.2f ms (%6.1f us each)\n", b.label,
                    b.count, create, create * 1000 / b.count, frame, frame * 1000 / b.count);
    }
    return 0;
}
