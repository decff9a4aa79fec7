#include "tests/support/test_support.h"

#include "core/shared/presenter/network_image_provider.h"
#include "core/shared/presenter/state/module_list_controller.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ContainersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)

using namespace velmar::presenter;

namespace {
// `total` records, every third one hidden, filtered and sliced as the service does.
PagedListController::Fetch sample(int total) {
    return [total](PageRequest request) -> QCoro::Task<PageResult> {
        QVariantList all;
        for (int i = 0; i < total; ++i) {
            const bool visible = i % 3 != 2;
            const QVariant wanted = request.filters.value(QStringLiteral("visibility"));
            if (wanted.isValid() && wanted.toBool() != visible) continue;
            all.append(QVariantMap{{"id", QStringLiteral("c%1").arg(i)}, {"title", QStringLiteral("Cantina %1").arg(i)}, {"visibility", visible}});
        }
        PageResult page;
        page.items = all.mid(request.offset, request.limit);
        page.totalCount = int(all.size());
        co_return page;
    };
}

// The body most cases give the view after their own lines: one column, and a plain card.
QByteArray plainBody(const char* head) {
    return QByteArray(head) + "  columns: [{title: 'Título', role: 'title', width: 200}]\n"
                              "  card: Rectangle { property var record; property int index; implicitHeight: 84 }";
}
}  // namespace

// What the module list shows when: the placeholder-free first load, cards or table, the load-more
// control, the empty state of a chip, and the bar collapsing as the list scrolls.
class TstModuleListView : public QObject {
    Q_OBJECT
    QQmlEngine* engine = nullptr;

    // By the item tree, which also holds what Repeaters made.
    QQuickItem* find(QQuickItem* root, const char* name) {
        if (root->objectName() == QLatin1String(name)) return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = find(child, name)) return found;
        return nullptr;
    }
    bool shown(QQuickItem* item) { return item && item->isVisible() && item->height() > 0; }

    // A 900 by 700 view over `list`, shown in `window`; `body` is the rest of its QML. Empty, with
    // the reason in `error`, when the QML does not build.
    std::unique_ptr<QObject> showView(QQuickWindow& window, QObject* list, const QByteArray& body, QString& error) {
        window.resize(900, 700);
        engine->rootContext()->setContextProperty(QStringLiteral("list"), list);
        QQmlComponent component(engine);
        component.setData("import QtQuick\nimport Velmar.Presenter.Components\n"
                          "ModuleListView { width: 900; height: 700; controller: list\n" + body + " }",
                          QUrl(QStringLiteral("qrc:/view.qml")));
        std::unique_ptr<QObject> view(component.create());
        error = component.errorString();
        if (!view) return view;
        qobject_cast<QQuickItem*>(view.get())->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            error = QStringLiteral("the window was not shown");
            view.reset();
        }
        return view;
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine = new QQmlEngine(this);
        engine->addImportPath(QStringLiteral("qrc:/"));
        // The kit's icons come through its picture provider, as in the program.
        velmar::presenter::registerPresenterImageProvider(engine);
    }

    void showsWhatTheControllerHolds() {
        ModuleListController list(30, sample(50),
                                  {{"visibility", "visibility", {{"Todos", {}}, {"Ativos", true}, {"Inativos", false}}}});
        QQuickWindow window;
        QString error;
        const auto view = showView(window, &list,
                                   plainBody("  title: 'Cantinas'; newLabel: 'Nova Cantina'\n"
                                   "  emptyTitle: 'Nenhuma cantina encontrada'\n"), error);
        QVERIFY2(view, qPrintable(error));
        auto* item = qobject_cast<QQuickItem*>(view.get());

        QVERIFY(!find(item, "newButton")->isVisible());  // not before the first page
        list.reload();
        QTRY_VERIFY(list.loaded());
        QTRY_VERIFY(shown(find(item, "moduleGrid")));
        QVERIFY(!shown(find(item, "moduleTable")));
        QVERIFY(find(item, "loadMoreButton")->isVisible());
        QVERIFY(find(item, "newButton")->isVisible());
        QVERIFY(!find(item, "emptyState")->isVisible());

        QQuickItem* toggle = find(item, "gridToggle");
        QTest::mouseClick(&window, Qt::LeftButton, {}, toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint());
        QVERIFY(!list.gridView());  // the selected segment flips the view too
        QTRY_VERIFY(shown(find(item, "moduleTable")));
        QVERIFY(!shown(find(item, "moduleGrid")));

        // A page of hidden canteens that ends the list: no load-more, then an empty chip.
        list.selectChip(0, 2);
        QTRY_COMPARE(list.model()->count(), 16);
        QTRY_VERIFY(!find(item, "loadMoreButton")->isVisible());
        for (int i = list.model()->count() - 1; i >= 0; --i) list.foldBack(true, list.model()->get(i).value("id"));
        QTRY_VERIFY(find(item, "emptyState")->isVisible());

        // Scrolling collapses the bar and slides its title right.
        list.selectChip(0, 0);
        QTRY_COMPARE(list.model()->count(), 30);
        QQuickItem* bar = find(item, "collapsingBar");
        QQuickItem* title = find(item, "collapsingTitle");
        QVERIFY(bar && title);
        QCOMPARE(bar->height(), 120.0);
        QCOMPARE(title->x(), 42.0);
        auto* scroll = find(item, "moduleListScroll");
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->property("contentHeight").toReal() > 800);
        scroll->setProperty("contentY", scroll->property("contentY").toReal() + 32);
        QTRY_COMPARE(bar->height(), 88.0);
        QCOMPARE(title->x(), 66.0);
        scroll->setProperty("contentY", scroll->property("contentY").toReal() + 300);
        QTRY_COMPARE(bar->height(), 56.0);
        QCOMPARE(title->x(), 90.0);

        // Embedded in the church home: no back control, the title at its own inset.
        item->setProperty("showsBack", false);
        QVERIFY(!find(item, "backButton")->isVisible());
        QCOMPARE(title->x(), 20.0);
    }

    // A block placed with the chips stands between the bar and the chips, and pushes the rows
    // down by as much; by default it stands above the rows, under the chips.
    void introStandsWhereAsked_data() {
        QTest::addColumn<bool>("aboveChips");
        QTest::newRow("above the chips") << true;
        QTest::newRow("above the rows") << false;
    }
    void introStandsWhereAsked() {
        QFETCH(bool, aboveChips);
        ModuleListController list(30, sample(5),
                                  {{"visibility", "visibility", {{"Todos", {}}, {"Ativos", true}, {"Inativos", false}}}});
        QQuickWindow window;
        QString error;
        const auto view = showView(window, &list,
                                   QByteArray("  title: 'Playlists'; introAboveChips: ") + (aboveChips ? "true" : "false") + "\n"
                                   "  intro: Component { Rectangle { objectName: 'introCard'; implicitHeight: 90; color: 'gray' } }\n"
                                   "  columns: [{title: 'Título', role: 'title', width: 200}]\n"
                                   "  card: Rectangle { property var record; property int index; implicitHeight: 84 }", error);
        QVERIFY2(view, qPrintable(error));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        list.reload();
        QTRY_VERIFY(list.loaded());
        QTRY_VERIFY(shown(find(item, "moduleGrid")));
        QQuickItem* intro = find(item, "introCard");
        QTRY_VERIFY(intro && shown(intro));
        QQuickItem* chip = find(item, "chipRow0");
        QVERIFY(chip && shown(chip));
        const auto top = [](QQuickItem* i) { return i->mapToScene(QPointF()).y(); };
        QQuickItem* grid = find(item, "moduleGrid");
        if (aboveChips) {
            QTRY_VERIFY(top(intro) + intro->height() <= top(chip));
            QTRY_VERIFY(top(grid) >= top(chip) + chip->height());
        } else {
            QTRY_VERIFY(top(intro) >= top(chip) + chip->height());
            QTRY_VERIFY(top(grid) >= top(intro) + intro->height());
        }
    }

    // The page is hidden while a details page covers it and shown again when that one closes,
    // with or without a record to fold back: the list stays where the user scrolled it.
    void keepsItsPlaceUnderACoveringPage_data() {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("saved");
        QTest::newRow("grid, back") << true << false;
        QTest::newRow("grid, saved") << true << true;
        QTest::newRow("table, saved") << false << true;
    }
    void keepsItsPlaceUnderACoveringPage() {
        QFETCH(bool, grid);
        QFETCH(bool, saved);
        ModuleListController list(100, sample(100), {});
        QQuickWindow window;
        QString error;
        const auto view = showView(window, &list,
                                   plainBody("  title: 'Eventos'\n"), error);
        QVERIFY2(view, qPrintable(error));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        list.reload();
        QTRY_COMPARE(list.model()->count(), 100);
        if (!grid) list.toggleView();
        auto* scroll = find(item, "moduleListScroll");
        QTRY_VERIFY(scroll->property("contentHeight").toReal() > 2000);
        scroll->setProperty("contentY", 1200.0);

        // Hidden for a few frames, as under the pushed page.
        item->setVisible(false);
        QTest::qWait(50);
        if (saved) {
            QVariantMap row = list.model()->get(40);
            row.insert(QStringLiteral("title"), QStringLiteral("Cantina renomeada"));
            list.foldBack(row, row.value(QStringLiteral("id")));
        }
        item->setVisible(true);
        QTest::qWait(50);
        QCOMPARE(scroll->property("contentY").toReal(), 1200.0);
    }

    // A thousand rows make only the cards and table rows the window shows, and scrolling to the
    // end shows the last ones.
    // Cards of different heights stand evenly: each is as tall as the rows, so the gap under a
    // short card is the same 16 as under a tall one.
    void cardsStandEvenlyApart() {
        ModuleListController list(20, sample(6), {});
        QQuickWindow window;
        QString error;
        const auto view = showView(window, &list,
                                   "  title: 'Cantinas'\n"
                                   "  columns: [{title: 'Título', role: 'title', width: 200}]\n"
                                   "  card: Rectangle { property var record; property int index; objectName: 'card'\n"
                                   "    implicitHeight: record && record.title.endsWith('1') ? 120 : 84 }", error);
        QVERIFY2(view, qPrintable(error));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        list.reload();
        QTRY_COMPARE(list.model()->count(), 6);
        QQuickItem* cards = find(item, "moduleGridView");
        const auto builtCards = [&] {
            QList<QQuickItem*> found;
            for (QQuickItem* cell : cards->property("contentItem").value<QQuickItem*>()->childItems())
                if (QQuickItem* card = find(cell, "card")) found.append(card);
            std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
                return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y() ||
                       (a->mapToScene({0, 0}).y() == b->mapToScene({0, 0}).y() && a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x());
            });
            return found;
        };
        QTRY_COMPARE(builtCards().size(), 6);
        for (QQuickItem* card : builtCards()) QTRY_COMPARE(card->height(), 120.0);
        const QList<QQuickItem*> all = builtCards();
        for (int i = 1; i < all.size(); ++i) {
            const qreal above = all[i - 1]->mapToScene({0, all[i - 1]->height()}).y();
            const qreal top = all[i]->mapToScene({0, 0}).y();
            if (top > all[i - 1]->mapToScene({0, 0}).y()) QCOMPARE(top - above, 16.0);
        }
    }

    // Tab goes as the screen reads: the bar's back control, its view toggles and the chips,
    // then the cards, then the "new" button.
    void tabGoesAsTheScreenReads() {
        ModuleListController list(20, sample(6),
                                  {{"visibility", "visibility", {{"Todos", {}}, {"Ativos", true}, {"Inativos", false}}}});
        QQuickWindow window;
        QString error;
        const auto view = showView(window, &list,
                                   "  title: 'Cantinas'; newLabel: 'Nova Cantina'\n"
                                   "  columns: [{title: 'Título', role: 'title', width: 200}]\n"
                                   "  card: Rectangle { property var record; property int index; objectName: 'card'\n"
                                   "    activeFocusOnTab: true; implicitHeight: 84 }", error);
        QVERIFY2(view, qPrintable(error));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        list.reload();
        QTRY_VERIFY(find(item, "card") != nullptr);
        QTRY_VERIFY(find(item, "newButton")->isVisible());
        QStringList order;
        QSet<QQuickItem*> seen;
        QQuickItem* at = find(item, "backButton");
        QVERIFY(at);
        for (; at && !seen.contains(at); at = at->nextItemInFocusChain(true)) {
            seen.insert(at);
            if (!at->objectName().isEmpty() && !order.contains(at->objectName())) order << at->objectName();
        }
        const auto where = [&](const char* name) { return order.indexOf(QLatin1String(name)); };
        QVERIFY2(where("gridToggle") > where("backButton"), qPrintable(order.join(',')));
        QVERIFY2(where("card") > where("gridToggle"), qPrintable(order.join(',')));
        QVERIFY2(where("newButton") > where("card"), qPrintable(order.join(',')));
    }

    // The bar's controls wear the focus mark when Tab reaches them (the back arrow too), and
    // Space does what a click does: either view toggle flips the view.
    void barControlsShowTheFocus_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("flips");
        QTest::newRow("back arrow") << QByteArray("backButton") << false;
        QTest::newRow("grid toggle") << QByteArray("gridToggle") << true;
        QTest::newRow("table toggle") << QByteArray("tableToggle") << true;
    }
    void barControlsShowTheFocus() {
        QFETCH(QByteArray, name);
        QFETCH(bool, flips);
        ModuleListController list(20, sample(6), {});
        QQuickWindow window;
        QString error;
        const auto view = showView(window, &list,
                                   plainBody("  title: 'Cantinas'\n"), error);
        QVERIFY2(view, qPrintable(error));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        list.reload();
        QTRY_VERIFY(list.loaded());
        QQuickItem* control = find(item, name.constData());
        QTRY_VERIFY(control && control->isVisible());
        const auto ringShown = [&] {
            QQuickItem* ring = find(control, "focusRing");
            return ring && ring->isVisible() && ring->width() > control->width() / 2;
        };
        QVERIFY(!ringShown());
        // Reached by Tab from the stop before it.
        QQuickItem* before = control->nextItemInFocusChain(false);
        QVERIFY(before);
        before->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_VERIFY(control->hasActiveFocus());
        QTRY_VERIFY2(ringShown(), "the focus mark shows");
        if (!flips) return;
        const bool grid = list.gridView();
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(list.gridView(), !grid);
    }

    // A chip chosen from the keyboard keeps the keys: the next Tab goes on to the next chip, not
    // back to the bar's first control.
    void chosenChipKeepsTheKeys() {
        ModuleListController list(20, sample(6),
                                  {{"visibility", "visibility", {{"Todos", {}}, {"Ativos", true}, {"Inativos", false}}}});
        QQuickWindow window;
        QString error;
        const auto view = showView(window, &list,
                                   plainBody("  title: 'Cantinas'\n"), error);
        QVERIFY2(view, qPrintable(error));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        list.reload();
        // Found again each time: a rebuilt bar has new rows.
        const auto row = [&] { return find(item, "chipRow0"); };
        QTRY_VERIFY(row() != nullptr);
        const auto chipTitled = [&](const QString& title) -> QQuickItem* {
            for (QQuickItem* chip : row()->property("contentItem").value<QQuickItem*>()->childItems())
                if (chip->property("title").toString() == title) return chip;
            return nullptr;
        };
        const auto holder = [&]() -> QString {
            for (QQuickItem* at = window.activeFocusItem(); at; at = at->parentItem())
                if (at->property("title").isValid() && at->parentItem() && at->parentItem()->parentItem() == row())
                    return at->property("title").toString();
            return QString();
        };
        QQuickItem* active = nullptr;
        QTRY_VERIFY((active = chipTitled(QStringLiteral("Ativos"))) != nullptr);
        QQuickItem* keys = active->nextItemInFocusChain(true);
        QVERIFY(keys && active->isAncestorOf(keys));
        keys->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(holder(), QStringLiteral("Ativos"));
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_VERIFY(chipTitled(QStringLiteral("Ativos"))->property("selected").toBool());
        QCOMPARE(holder(), QStringLiteral("Ativos"));
        QTest::keyClick(&window, Qt::Key_Tab);
        QCOMPARE(holder(), QStringLiteral("Inativos"));
    }

    void makesOnlyWhatTheWindowShows() {
        ModuleListController list(1000, sample(1000), {});
        QQuickWindow window;
        QString error;
        const auto view = showView(window, &list,
                                   "  title: 'Cantinas'\n"
                                   "  columns: [{title: 'Título', role: 'title', width: 200}]\n"
                                   "  card: Text { property var record; property int index; objectName: 'card'; height: 84; text: record ? record.title : '' }", error);
        QVERIFY2(view, qPrintable(error));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        list.reload();
        QTRY_COMPARE(list.model()->count(), 1000);

        auto* scroll = find(item, "moduleListScroll");
        const auto cardTitles = [&] {
            QStringList titles;
            QQuickItem* cards = find(item, "moduleGridView");
            for (QQuickItem* cell : cards->property("contentItem").value<QQuickItem*>()->childItems())
                if (cell->isVisible())
                    if (QQuickItem* card = find(cell, "card")) titles.append(card->property("text").toString());
            return titles;
        };
        QTRY_VERIFY(cardTitles().contains(QStringLiteral("Cantina 0")));
        QVERIFY2(cardTitles().size() < 40, qPrintable(QString::number(cardTitles().size())));
        QTRY_VERIFY(scroll->property("contentHeight").toReal() > 20000);
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        QTRY_VERIFY(cardTitles().contains(QStringLiteral("Cantina 999")));
        QVERIFY(!cardTitles().contains(QStringLiteral("Cantina 0")));

        list.toggleView();
        QQuickItem* table = find(item, "moduleTable")->childItems().value(0);
        QVERIFY(table);
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        const auto rowCount = [&] {
            int alive = 0;
            for (QQuickItem* row : table->property("contentItem").value<QQuickItem*>()->childItems())
                if (row->isVisible()) ++alive;
            return alive;
        };
        QTRY_VERIFY(rowCount() > 5);
        QVERIFY2(rowCount() < 30, qPrintable(QString::number(rowCount())));
        const auto showsRow = [&](int index) {
            for (QQuickItem* row : table->property("contentItem").value<QQuickItem*>()->childItems())
                if (row->isVisible() && row->property("index").toInt() == index && row->property("record").isValid()) return true;
            return false;
        };
        QTRY_VERIFY(showsRow(999));
    }
};

VELMAR_TEST_MAIN(TstModuleListView)
#include "tst_module_list_view.moc"
