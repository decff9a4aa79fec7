// The member lists' screen over 3,000 loaded rows: the notes as a grid of note cards and the
// notifications as a list; the most delegates alive while flinging from top to bottom (the
// screens build only what the window shows, so it stays near one screenful).
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_member_lists
#include "core/shared/presenter/state/module_list_controller.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

// Flings MemberListScreen over the same rows twice, first as a grid and then as a list, and
// reports the peak of live delegates, the number ever made and the mean frame time. main fills a
// ModuleListController's model directly and hands it to QML through a property map that plays the
// screen's controller. memberBench builds the screen anew for each layout and moves its inner
// view, while memberLiveDelegates counts the rows at each step. The static plugins must be
// imported for the engine to find their QML modules.
Q_IMPORT_QML_PLUGIN(Velmar_App_User_MemberPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_App_User_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ContainersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_PagesPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)

using namespace velmar::presenter;

namespace {
// Also the controller's page size, so all rows would fit in one page.
constexpr int kMemberRows = 3000;

// One delegate serves both layouts and reads the asGrid context property to choose its size: a
// grid cell 150 px high, or a full-width row of 84 px. Each adds one to made on completion, so
// made also counts delegates destroyed since.
const char* kMemberScreen = R"(
import QtQuick
import Velmar.App.User.Member
import Velmar.App.User.Notes
MemberListScreen {
    property int made: 0
    width: 1024; height: 768
    controller: memberController
    loaded: true
    showsEmpty: false
    showsLoadMore: false
    grid: asGrid
    gridBreakpoints: [360, 720, 960, 1250, 1580, 1900]
    gridCellHeight: 150
    delegate: Item {
        required property var model
        required property int index
        width: asGrid ? GridView.view.cellWidth : ListView.view.width
        height: asGrid ? 150 : 84
        NoteCardBasicWidget {
            anchors.fill: parent
            anchors.margins: 5
            note: ({ dateText: model.dateText, hasTitle: true, title: model.title, content: model.content })
        }
        Component.onCompleted: made++
    }
})";

// Counts the children of the view's content item that are visible and have an area, so hidden or
// zero-sized items kept there are not taken for live rows.
int memberLiveDelegates(QQuickItem* view) {
    auto* content = view->property("contentItem").value<QQuickItem*>();
    // The view's header and footer live beside the delegates; they are not rows.
    const auto* header = view->property("headerItem").value<QQuickItem*>();
    // Either may be null when the view has none; a null matches no child, so nothing is left out
    // then.
    const auto* footer = view->property("footerItem").value<QQuickItem*>();
    int alive = 0;
    for (QQuickItem* child : content->childItems())
        if (child != header && child != footer && child->isVisible() && child->height() > 0 && child->width() > 0) ++alive;
    return alive;
}

void memberBench(QQmlEngine& engine, QQuickWindow& window, bool grid) {
    // Must be set before the screen is created, since its bindings and its delegates read it.
    engine.rootContext()->setContextProperty(QStringLiteral("asGrid"), grid);
    QQmlComponent component(&engine);
    component.setData(kMemberScreen, QUrl(QStringLiteral("qrc:/bench_member.qml")));
    // Owns the screen, which leaves the window when this returns, so the second layout is drawn
    // alone.
    std::unique_ptr<QObject> made(component.create());
    auto* screen = qobject_cast<QQuickItem*>(made.get());
    if (!screen) {
        std::fprintf(stderr, "member screen: %s\n", qPrintable(component.errorString()));
        return;
    }
    screen->setParentItem(window.contentItem());
    // Lets the screen lay out and make its first rows before the height is read and the clock
    // starts.
    QTest::qWait(100);
    // The inner view that scrolls, as the screen exposes it for the current layout.
    auto* view = screen->property("view").value<QQuickItem*>();
    int most = 0;
    int frames = 0;
    QElapsedTimer clock;
    clock.start();
    const double end = view->property("contentHeight").toDouble();
    // Three window heights a frame. In list form the 3,000 rows alone take 252,000 px, which at
    // 2,304 px a step is 110 frames.
    for (double y = 0; y < end; y += 768 * 3, ++frames) {
        view->setProperty("contentY", y);
        QCoreApplication::processEvents();
        window.grabWindow();
        most = std::max(most, memberLiveDelegates(view));
    }
    // The clock is read here, so the mean covers moving, drawing and counting. The divisor is at
    // least 1 even when the content has no height.
    std::printf("%-13s rows=%d frames=%d most delegates alive=%d made=%d mean frame=%.2f ms\n",
                grid ? "notes grid" : "notifications", kMemberRows, frames, most, screen->property("made").toInt(),
                double(clock.elapsed()) / std::max(frames, 1));
}
}  // namespace

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    // Nothing is fetched: the rows are put in the list's model directly.
    ModuleListController list(kMemberRows, [](PageRequest) -> QCoro::Task<PageResult> { co_return PageResult{}; }, {});
    QVariantList rows;
    for (int i = 0; i < kMemberRows; ++i)
        rows.append(QVariantMap{{"id", QStringLiteral("n-%1").arg(i)}, {"title", QStringLiteral("Anotação %1").arg(i)},
                                {"content", QStringLiteral("Lembrar de orar pela família (%1).").arg(i)},
                                {"dateText", QStringLiteral("01/12/2026")}});
    // Goes through the controller's own model, which the screen reaches by way of the list entry
    // below.
    list.model()->setRecords(rows);
    // Supplies by name the values the screen reads from its controller. It is declared before the
    // engine, as the list is, so both outlive the QML that points at them.
    QQmlPropertyMap controller;
    controller.insert(QStringLiteral("list"), QVariant::fromValue(&list));
    controller.insert(QStringLiteral("hasRecords"), true);
    controller.insert(QStringLiteral("showsChips"), false);
    controller.insert(QStringLiteral("emptyText"), QString());

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.rootContext()->setContextProperty(QStringLiteral("memberController"), &controller);
    QQuickWindow window;
    window.resize(1024, 768);
    window.show();
    memberBench(engine, window, true);
    memberBench(engine, window, false);
    return 0;
}
