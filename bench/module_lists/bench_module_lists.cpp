// The church-module list over 10,000 records (a church's donations): the most cards and table
// rows alive while flinging from top to bottom, how long a page of 30 takes to join (with the
// frame it causes), and the first frame of a grid that builds all of 600 cards.
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_module_lists
#include "core/shared/presenter/state/module_list_controller.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// Measures a module list that builds cards or table rows on demand, beside a grid that builds all
// of its cards at once. main shares one controller and one big model with QML as context
// properties; listBench flings through both layouts, times a switch between them and then the
// joining of a further page, while fullGridBench times the plain grid alone. The steps in
// listBench depend on their order, because each sets the layout and scroll position that its
// measurement starts from. Static plugins must be imported for the engine to find their QML
// modules.
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ContainersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)

using namespace velmar::presenter;

namespace {
constexpr int kRows = 10000;
// Used both as the controller's page size and as the size of the page appended at the end of
// listBench.
constexpr int kPage = 30;

// Every field but the status is distinct for each index. The status is pending when i divides by
// 3, so rows 0, 3 and 6 are pending and 1, 2, 4 and 5 are paid.
QVariantMap donationRow(int i) {
    return {{"id", QStringLiteral("dd-%1").arg(i)},
            {"title", QStringLiteral("Doação %1").arg(i)},
            {"userName", QStringLiteral("Pessoa número %1").arg(i)},
            {"amount", 1000 + i},
            {"paymentStatus", i % 3 ? "paid" : "pending"}};
}

// Reads donations and bigRows from the root context, so both must be set before it is created.
// Each card adds one to cardsMade when completed; table rows do not count there.
const char* kList = R"(
import QtQuick
import Velmar.Presenter.Components
ModuleListView {
    property int cardsMade: 0
    width: 1280; height: 800
    controller: donations
    rows: bigRows
    rowCount: bigRows.count
    title: 'Doações recebidas'
    columns: [{title: 'Doador', role: 'userName', width: 260}, {title: 'Doação', role: 'title', width: 260},
              {title: 'Valor', role: 'amount', width: 120}, {title: 'Status', role: 'paymentStatus', width: 120}]
    card: Rectangle {
        property var record
        property int index
        implicitHeight: 96
        radius: 15
        color: '#dde'
        Column {
            x: 12; y: 12
            Text { text: record ? record.userName : '' }
            Text { text: record ? record.title : '' }
        }
        Component.onCompleted: cardsMade++
    }
})";

// A Repeater makes all of its 600 items at creation, whether or not the window shows them, which
// is the cost this grid is here to show.
const char* kFullGrid = R"(
import QtQuick
import Velmar.Presenter
Flickable {
    width: 1280; height: 800
    contentHeight: grid.implicitHeight
    QzGrid {
        id: grid
        width: parent.width
        breakpoints: [460, 880, 1200, 1600]
        horizontalSpacing: 16
        verticalSpacing: 16
        Repeater {
            model: 600
            Rectangle { required property int index; implicitHeight: 96; radius: 15; color: '#dde'
                        Text { x: 12; y: 12; text: 'Cartão ' + index } }
        }
    }
})";

// Searches depth first and returns the first match, the root included, or null. It follows
// childItems, the visual tree, so it finds items by where they are shown and not by their QObject
// parent.
QQuickItem* findNamed(QQuickItem* root, const char* name) {
    if (root->objectName() == QLatin1String(name)) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findNamed(child, name)) return found;
    return nullptr;
}

// Counts only visible children, so delegates the view keeps hidden for reuse are left out.
int liveChildren(QQuickItem* view) {
    auto* content = view->property("contentItem").value<QQuickItem*>();
    int alive = 0;
    for (QQuickItem* child : content->childItems())
        if (child->isVisible()) ++alive;
    return alive;
}

// Delegates the window actually shows: any alive beyond these are overscan.
int childrenInWindow(QQuickItem* view) {
    auto* content = view->property("contentItem").value<QQuickItem*>();
    // In scene coordinates, so each child is mapped there before the comparison. In a window 800
    // px high, a card whose top is at 799 counts and one at 800 does not, as merely touching edges
    // do not intersect.
    const QRectF shown(0, 0, view->window()->width(), view->window()->height());
    int inside = 0;
    for (QQuickItem* child : content->childItems())
        if (child->isVisible() && child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).intersects(shown))
            ++inside;
    return inside;
}

// Flings through the whole list three screens a frame; the most delegates alive at once.
int flingThrough(QQuickWindow& window, QQuickItem* scroll, QQuickItem* view, int* frames, double* meanMs, int* shownThen) {
    int most = 0;
    QElapsedTimer clock;
    clock.start();
    *frames = 0;
    // The height belongs to scroll, the item that moves, while the delegates are counted in view,
    // which may be another item inside it.
    const double end = scroll->property("contentHeight").toDouble();
    // Steps of 2,400 px: a height of 10,000 gives 0, 2400, 4800, 7200 and 9600, so 5 frames.
    for (double y = 0; y < end; y += 800 * 3, ++*frames) {
        scroll->setProperty("contentY", y);
        QCoreApplication::processEvents();
        window.grabWindow();
        const int alive = liveChildren(view);
        // Strictly greater, so shownThen belongs to the first frame that reached the peak and
        // later ties do not replace it.
        if (alive > most) {
            most = alive;
            *shownThen = childrenInWindow(view);
        }
    }
    *meanMs = double(clock.elapsed()) / std::max(*frames, 1);
    return most;
}

void listBench(QQmlEngine& engine, QQuickWindow& window, RecordListModel& rows) {
    // Started before the component is made, so compiling the QML is included in the first figure.
    QElapsedTimer built;
    built.start();
    QQmlComponent component(&engine);
    component.setData(kList, QUrl(QStringLiteral("qrc:/bench_list.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto* list = qobject_cast<QQuickItem*>(made.get());
    if (!list) {
        std::fprintf(stderr, "list: %s\n", qPrintable(component.errorString()));
        return;
    }
    list->setParentItem(window.contentItem());
    QCoreApplication::processEvents();
    window.grabWindow();
    std::printf("module list of %d rows, built and first frame: %.1f ms\n", rows.count(), built.nsecsElapsed() / 1e6);
    QTest::qWait(100);
    QQuickItem* scroll = findNamed(list, "moduleListScroll");
    // The same object the QML uses as its controller, so switching the layout here switches the
    // page.
    auto* controller = engine.rootContext()->contextProperty(QStringLiteral("donations")).value<ModuleListController*>();

    for (const bool grid : {true, false}) {
        controller->setGridView(grid);
        // Each fling starts from the top, whatever position the one before it left.
        scroll->setProperty("contentY", 0);
        QTest::qWait(50);
        // The grid is itself the view that holds delegates; for the table it is the first child
        // item of the named one.
        QQuickItem* view = grid ? findNamed(list, "moduleGridView") : findNamed(list, "moduleTable")->childItems().value(0);
        int frames = 0;
        double mean = 0;
        int shown = 0;
        const int most = flingThrough(window, scroll, view, &frames, &mean, &shown);
        std::printf("%-6s rows=%d frames=%d most delegates alive=%d (in the window then=%d) mean frame=%.2f ms\n",
                    grid ? "grid" : "table", rows.count(), frames, most, shown, mean);
    }
    // Taken after both flings, so it is the total made so far, including cards destroyed since.
    std::printf("cards ever made=%d\n", list->property("cardsMade").toInt());

    // Halfway down the cards, the table instead: only the rows there are made.
    controller->setGridView(true);
    // Half of the height the content has when this is read, just after the switch back to cards.
    scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() / 2);
    QTest::qWait(50);
    QElapsedTimer switching;
    // Started after the wait, so only the change to the table and its frame are timed.
    switching.start();
    controller->setGridView(false);
    QCoreApplication::processEvents();
    window.grabWindow();
    QQuickItem* table = findNamed(list, "moduleTable")->childItems().value(0);
    std::printf("table shown halfway down: %.1f ms, delegates alive=%d\n", switching.nsecsElapsed() / 1e6, liveChildren(table));

    // A page joining at the end while the list shows its start.
    controller->setGridView(true);
    scroll->setProperty("contentY", 0);
    QTest::qWait(50);
    QVariantList page;
    // Numbering goes on from the present count, so the new rows are 10,000 to 10,029 and no id
    // repeats.
    for (int i = 0; i < kPage; ++i) page.append(donationRow(rows.count() + i));
    QElapsedTimer clock;
    // The page is built beforehand; the time covers appending it, the events that follow and one
    // drawn frame.
    clock.start();
    rows.appendRecords(page);
    QCoreApplication::processEvents();
    window.grabWindow();
    std::printf("page of %d appended to %d rows, with its frame: %.2f ms\n", kPage, kRows, clock.nsecsElapsed() / 1e6);
}

// Times the grid from compiling its QML to its first frame. The list is gone from the window by
// then, since listBench owns it and has returned.
void fullGridBench(QQmlEngine& engine, QQuickWindow& window) {
    QElapsedTimer clock;
    clock.start();
    QQmlComponent component(&engine);
    component.setData(kFullGrid, QUrl(QStringLiteral("qrc:/bench_grid.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto* grid = qobject_cast<QQuickItem*>(made.get());
    if (!grid) {
        std::fprintf(stderr, "grid: %s\n", qPrintable(component.errorString()));
        return;
    }
    grid->setParentItem(window.contentItem());
    QCoreApplication::processEvents();
    window.grabWindow();
    std::printf("QzGrid of 600 cards, built and first frame: %.1f ms\n", clock.nsecsElapsed() / 1e6);
}
}  // namespace

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    // An empty service: the page's rows come from the model below, as a page that filters does.
    ModuleListController donations(kPage, [](PageRequest) -> QCoro::Task<PageResult> { co_return PageResult{}; }, {});
    // Like the controller above, declared before the engine and so destroyed after it; the context
    // properties hold only pointers.
    RecordListModel rows;
    QVariantList all;
    all.reserve(kRows);
    for (int i = 0; i < kRows; ++i) all.append(donationRow(i));
    rows.setRecords(all);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.rootContext()->setContextProperty(QStringLiteral("donations"), &donations);
    engine.rootContext()->setContextProperty(QStringLiteral("bigRows"), &rows);
    QQuickWindow window;
    window.resize(1280, 800);
    window.show();
    // Leaves the model 30 rows longer; the grid that follows does not use it.
    listBench(engine, window, rows);
    fullGridBench(engine, window);
    return 0;
}
