/*
 * Builds the presenter's QML components from short text fragments and checks whether they load,
 * what they draw and how they take the keyboard. Tests that need drawing put a table in a real
 * window: the records become the context property "rows", the fragment is compiled and made, and
 * its root item is hung in the window. The tests then read QML properties or walk the item tree,
 * retrying where the result comes later. One engine serves the whole run, so "rows" means the
 * model set last. Each table is declared after its model and window, so it is destroyed before
 * them.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/network_image_provider.h"
#include "core/shared/presenter/state/record_list_model.h"
#include "core/shared/presenter/window_keys.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <functional>

// The modules are static plugins and nothing else here refers to their code. These macros pull it
// into the program; without them the QML imports could not be resolved.
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)

using velmar::presenter::RecordListModel;

class TstComponentsQml : public QObject {
    Q_OBJECT
    QQmlEngine* m_engine = nullptr;

    // Puts three imports in front of the fragment, compiles it and makes its root object. Returns
    // null when either step fails, after logging why. Without a parent the object belongs to the
    // caller, so callers here hold it in a unique_ptr.
    QObject* create(const QByteArray& qml, QObject* parent = nullptr) {
        QQmlComponent c(m_engine);
        c.setData("import QtQuick\nimport QtQuick.Controls\nimport Velmar.Presenter.Components\n" + qml, QUrl("qrc:/test.qml"));
        // Compile errors are known here; errors from making the object appear only after create(),
        // hence the second log.
        if (c.isError()) qWarning() << c.errors();
        QObject* o = c.create();
        if (!o) qWarning() << c.errors();
        if (o && parent) o->setParent(parent);
        return o;
    }

    // `count` records of people, "Pessoa 0" on.
    static QVariantList people(int count) {
        QVariantList rows;
        for (int i = 0; i < count; ++i) rows.append(QVariantMap{{"id", QString::number(i)}, {"name", QStringLiteral("Pessoa %1").arg(i)}});
        return rows;
    }

    // A table over `rows` (as "rows"), shown in `window`; null when its QML does not build.
    std::unique_ptr<QObject> showTable(QQuickWindow& window, RecordListModel& rows, const QByteArray& qml) {
        // Set before create(), since `model: rows` is evaluated while the object is being made.
        // The engine does not take ownership, so the model has to outlive the table.
        m_engine->rootContext()->setContextProperty(QStringLiteral("rows"), &rows);
        std::unique_ptr<QObject> table(create(qml));
        if (!table) return table;
        // The parent item decides where the table is drawn, not who deletes it: the unique_ptr
        // still owns it. Outside the window's item tree it would not be drawn at all.
        qobject_cast<QQuickItem*>(table.get())->setParentItem(window.contentItem());
        window.show();
        return table;
    }
    // The table as above with the program's window keys, which scroll a view to what Tab
    // reaches, in the active window; empty when the window never became active.
    std::unique_ptr<QObject> showTableWithKeys(QQuickWindow& window, RecordListModel& rows,
                                               velmar::presenter::WindowKeys& keys, const QByteArray& qml) {
        std::unique_ptr<QObject> table = showTable(window, rows, qml);
        if (!table) return table;
        keys.setParentItem(window.contentItem());
        window.requestActivate();
        // The tests send Tab to this window and read its focus item, which needs an active window.
        // Dropping the table here makes the caller's null check fail at once instead of at some
        // later Tab.
        if (!QTest::qWaitForWindowActive(&window)) table.reset();
        return table;
    }

private slots:
    void initTestCase() {
        // Has to come before the first window is made, because the choice of renderer is fixed by
        // then. The software renderer needs no graphics card.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        velmar::presenter::registerPresenterImageProvider(m_engine);
    }

    // Some rows put a zero where a share or a scale would divide: the pie's slices add up to 0,
    // the gauge's maximum is 0 and the line's values span nothing. The pickers share one Item
    // because a fragment can have only one root.
    void everyComponentLoads_data() {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("table") << QByteArray("DataTable { width: 300; height: 200; columns: [{title: 'Nome', role: 'name', width: 120}] }");
        QTest::newRow("pie") << QByteArray("PieChart { width: 200; height: 200; slices: [{label: 'a', value: 0}, {label: 'b', value: 0}] }");
        QTest::newRow("bar") << QByteArray("BarChart { width: 300; height: 200; categories: ['jan']; series: [{name: 'x', values: [0]}] }");
        QTest::newRow("stacked") << QByteArray("BarChart { stacked: true; width: 300; height: 200; categories: ['jan', 'fev']; series: [{name: 'x', values: [1, 2]}, {name: 'y', values: [3, 0]}] }");
        QTest::newRow("line") << QByteArray("LineChart { width: 300; height: 200; categories: ['a', 'b']; series: [{name: 'x', values: [0, 0]}] }");
        QTest::newRow("gauge") << QByteArray("GaugeChart { value: 30; maximum: 0 }");
        QTest::newRow("rich text") << QByteArray("RichTextView { source: '**a** [b](https://x.org)' }");
        QTest::newRow("qr") << QByteArray("QrCode { text: 'abc' }");
        QTest::newRow("date") << QByteArray("Item { DatePicker {} DateRangePicker {} MonthYearPicker {} TimePicker {} }");
        QTest::newRow("scanner") << QByteArray("QrScanner {}");
    }
    // Runs once for each row. No window is involved, so this shows that the fragment compiles and
    // its object is made, not that it draws correctly.
    void everyComponentLoads() {
        QFETCH(QByteArray, qml);
        std::unique_ptr<QObject> o(create(qml));
        QVERIFY(o);
    }

    // A line or area shaded across the chart takes, at each place, the colour between the
    // stops on either side, transparency included: the right end of a fading area is as faint
    // as its last stop, not the solid line colour.
    void shadingBlendsBetweenStops_data() {
        QTest::addColumn<double>("at");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QColor>("rgb");
        QTest::newRow("left end") << 0.0 << 0.3 << QColor(200, 0, 0);
        // Three stops spread evenly stand at 0, 0.5 and 1, so 0.25 is halfway between the first
        // two: red (200 + 100) / 2 = 150, blue (0 + 100) / 2 = 50, alpha (0.3 + 0.2) / 2 = 0.25.
        QTest::newRow("a quarter") << 0.25 << 0.25 << QColor(150, 0, 50);
        QTest::newRow("a stop") << 0.5 << 0.2 << QColor(100, 0, 100);
        // At 1.0 there is no stop further right to blend with, so the last stop has to come back
        // unchanged, its alpha of 0.1 included.
        QTest::newRow("right end") << 1.0 << 0.1 << QColor(0, 0, 200);
    }
    void shadingBlendsBetweenStops() {
        QFETCH(double, at);
        QFETCH(double, alpha);
        QFETCH(QColor, rgb);
        std::unique_ptr<QObject> chart(create("LineChart { width: 300; height: 200 }"));
        QVERIFY(chart);
        const QVariantList stops{QColor::fromRgbF(200 / 255.0, 0, 0, 0.3), QColor::fromRgbF(100 / 255.0, 0, 100 / 255.0, 0.2),
                                 QColor::fromRgbF(0, 0, 200 / 255.0, 0.1)};
        QVariant shade;
        // A QML function without declared types takes and returns QVariant when called from C++.
        // With other argument types the call would find no match and return false.
        QVERIFY(QMetaObject::invokeMethod(chart.get(), "shadeAt", Q_RETURN_ARG(QVariant, shade),
                                          Q_ARG(QVariant, QVariant(stops)), Q_ARG(QVariant, QVariant(at))));
        const QColor c = shade.value<QColor>();
        // The slack is for rounding: the blend works in fractions, while red() and blue() give
        // whole steps from 0 to 255.
        QVERIFY2(qAbs(c.alphaF() - alpha) < 0.01, qPrintable(c.name(QColor::HexArgb)));
        QVERIFY2(qAbs(c.red() - rgb.red()) <= 2 && qAbs(c.blue() - rgb.blue()) <= 2, qPrintable(c.name(QColor::HexArgb)));
    }

    void tableBuildsOnlyVisibleRows() {
        RecordListModel model;
        model.setRecords(people(10000));
        QQuickWindow window;
        window.resize(400, 480);
        // `built` follows the number of children of the list's content item, so it counts the row
        // items that really exist, along with anything else placed there. The limit checked below
        // is therefore looser than the number of rows in sight.
        std::unique_ptr<QObject> o = showTable(window, model,
            "DataTable { width: 400; height: 480; rowHeight: 48; model: rows\n"
            "  property int built: 0\n"
            "  columns: [{title: 'Nome', role: 'name', width: 300}, {title: 'Id', role: 'id', width: 300}]\n"
            "  onRowTapped: (row, record) => lastTapped = record.name\n"
            "  property string lastTapped\n"
            "  Component.onCompleted: built = Qt.binding(() => contentItem.children.length) }");
        QVERIFY(o);
        auto* item = qobject_cast<QQuickItem*>(o.get());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The count comes from the model, so it reaches 10000 although only a few rows have items.
        QTRY_VERIFY(item->property("count").toInt() == 10000);
        // The viewport holds 10 rows; ListView adds a little cache, never thousands.
        QVERIFY2(item->property("built").toInt() < 40, qPrintable(QString::number(item->property("built").toInt())));
        // Two columns of 300 make 600 in a view 400 wide: the table's width follows its columns
        // and may exceed the view.
        QCOMPARE(item->property("tableWidth").toReal(), 600.0);
    }

    // Tab goes down the rows one after another, each in sight, also after the table was scrolled
    // away and back: never onto a row set aside out of sight or made out of order.
    void tabWalksTheRowsInOrder() {
        RecordListModel model;
        model.setRecords(people(40));
        QQuickWindow window;
        window.resize(400, 400);
        velmar::presenter::WindowKeys keys;
        std::unique_ptr<QObject> o = showTableWithKeys(window, model, keys,
            "DataTable { width: 400; height: 400; rowHeight: 48; model: rows\n"
            "  columns: [{title: 'Nome', role: 'name', width: 300}] }");
        QVERIFY(o);
        auto* view = qobject_cast<QQuickItem*>(o.get());
        QTRY_COMPARE(view->property("count").toInt(), 40);
        // Down and back up a row at a time, as a wheel goes: rows made on the way up join the
        // view after the ones below them, and the ones scrolled away wait out of sight.
        for (qreal y = 0; y <= 1200; y += 48) {
            view->setProperty("contentY", y);
            // Gives the event loop a turn at each position, so the view can make and set aside
            // rows along the way instead of seeing only the last jump.
            QTest::qWait(5);
        }
        for (qreal y = 1200; y >= 0; y -= 48) {
            view->setProperty("contentY", y);
            QTest::qWait(5);
        }
        auto* content = view->property("contentItem").value<QQuickItem*>();
        // Climbs from the item with the keys to the ancestor directly under the list's content
        // item, which is the row. Null when the focus is outside the table's rows.
        const auto rowWithKeys = [&]() -> QQuickItem* {
            for (QQuickItem* p = window.activeFocusItem(); p; p = p->parentItem())
                if (p->parentItem() == content) return p;
            return nullptr;
        };
        // Asks the view for the row by model index, because the order of the child items depends
        // on when each row was made. Stays null when that row has no item at the moment.
        const auto rowAt = [&](int i) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
            return row;
        };
        QQuickItem* first = rowAt(0);
        QVERIFY(first);
        QQuickItem* key = nullptr;
        // The row itself is not what Tab stops at: one of its direct children takes the focus, so
        // that child is where the walk begins.
        for (QQuickItem* c : first->childItems())
            if (c->activeFocusOnTab()) key = c;
        QVERIFY(key);
        // The Tab reason makes this count as keyboard focus, as if Tab had reached row 0. The loop
        // then expects rows 1 to 19 in turn.
        key->forceActiveFocus(Qt::TabFocusReason);
        for (int i = 1; i < 20; ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            // Retried because the target row may be made and scrolled in only after the key press.
            // The first half matters: with no focused row and no item for i, two nulls would
            // compare equal.
            QTRY_VERIFY2(rowWithKeys() && rowWithKeys() == rowAt(i), qPrintable(QStringLiteral("Tab %1").arg(i)));
            QQuickItem* row = rowWithKeys();
            const qreal top = view->property("contentY").toReal();
            // Row positions and contentY share the content item's coordinates. With the view 400
            // high and contentY at 96, a row must lie between 96 and 496, give or take half a
            // pixel.
            QVERIFY2(row->y() >= top - 0.5 && row->y() + row->height() <= top + view->height() + 0.5,
                     qPrintable(QStringLiteral("row %1 at %2, the view from %3").arg(i).arg(row->y()).arg(top)));
        }
    }

    // The row Tab reaches wears the whole focus ring, in sight: not cut by the view's edges,
    // not under the header, inside the row so the rows either side do not cover it. Going back
    // up (`down` Tabs then as many Shift+Tabs) brings a row in under the header.
    void tabRowShowsItsRing_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<qreal>("sideways");
        QTest::newRow("first row") << 0 << 0 << 300 << 0.0;
        QTest::newRow("middle row") << 3 << 0 << 300 << 0.0;
        // Here 3 + 15 = 18 Tabs go down to row 18, then 15 Shift+Tabs come back to row 3, which by
        // then has been scrolled out above and must be brought in again.
        QTest::newRow("middle row from below") << 3 << 15 << 300 << 0.0;
        // A column of 700 in a view of 400 leaves 300 to scroll, so moving by 150 puts both ends
        // of the row out of sight.
        QTest::newRow("wide table moved sideways") << 1 << 0 << 700 << 150.0;
    }
    void tabRowShowsItsRing() {
        QFETCH(int, tabs);
        QFETCH(int, down);
        QFETCH(int, columnWidth);
        QFETCH(qreal, sideways);
        RecordListModel model;
        model.setRecords(people(40));
        QQuickWindow window;
        window.resize(400, 400);
        velmar::presenter::WindowKeys keys;
        std::unique_ptr<QObject> o = showTableWithKeys(window, model, keys,
            "DataTable { width: 400; height: 400; rowHeight: 48; model: rows\n"
            "  columns: [{title: 'Nome', role: 'name', width: " + QByteArray::number(columnWidth) + "}] }");
        QVERIFY(o);
        auto* view = qobject_cast<QQuickItem*>(o.get());
        QTRY_COMPARE(view->property("count").toInt(), 40);
        QQuickItem* first = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
        QVERIFY(first);
        for (QQuickItem* c : first->childItems())
            if (c->activeFocusOnTab()) c->forceActiveFocus(Qt::TabFocusReason);
        for (int i = 0; i < tabs + down; ++i) QTest::keyClick(&window, Qt::Key_Tab);
        for (int i = 0; i < down; ++i) QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
        // Then the table is dragged sideways, the row keeping the keys.
        view->setProperty("contentX", sideways);
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, tabs));
        // Guards the measurements below: the row at index `tabs` must exist and still hold the
        // focus after the sideways move.
        QVERIFY(row && row->isAncestorOf(window.activeFocusItem()));
        QQuickItem* mark = nullptr;
        // Searches the whole tree under the row. The object named focusRing only holds the ring;
        // the item it exposes through its `item` property is what gets measured. A std::function
        // is used because the lambda calls itself by name.
        const std::function<void(QQuickItem*)> find = [&](QQuickItem* under) {
            for (QQuickItem* c : under->childItems()) {
                if (c->objectName() == QLatin1String("focusRing") && c->isVisible()) mark = c->property("item").value<QQuickItem*>();
                find(c);
            }
        };
        find(row);
        QVERIFY2(mark, "no ring on the row");
        // The ring is measured twice: against the view, to see whether its edges or the header cut
        // it, and against the row, to see whether it spills onto the neighbours.
        const QRectF r = mark->mapRectToItem(view, QRectF(0, 0, mark->width(), mark->height()));
        const QRectF inRow = mark->mapRectToItem(row, QRectF(0, 0, mark->width(), mark->height()));
        auto* header = view->property("headerItem").value<QQuickItem*>();
        QVERIFY(header);
        const qreal headerBottom = header->mapRectToItem(view, QRectF(0, 0, header->width(), header->height())).bottom();
        const QString where = QStringLiteral("ring at %1,%2 %3x%4, header to %5")
                                  .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(headerBottom);
        QVERIFY2(r.left() >= 0 && r.right() <= view->width() && r.bottom() <= view->height(), qPrintable(where));
        QVERIFY2(r.top() >= headerBottom, qPrintable(where));
        QVERIFY2(inRow.top() >= 0 && inRow.bottom() <= row->height(), qPrintable(where));
        // More than 390 of the view's 400 pixels. Together with the check on left and right, this
        // means the ring spans the visible part, not the 300 of the narrow column nor the 700 of
        // the wide one.
        QVERIFY2(r.width() > view->width() - 10, qPrintable(where));
    }

    // A picture column draws the picture its value addresses, and its icon where there is none.
    void pictureColumnDrawsThePhoto() {
        RecordListModel model;
        // One record has an address and the other an empty one, so exactly one visible picture and
        // one visible icon are expected.
        model.setRecords({QVariantMap{{"id", "1"}, {"photo", "https://files.example/ana.png"}}, QVariantMap{{"id", "2"}, {"photo", ""}}});
        QQuickWindow window;
        window.resize(400, 300);
        std::unique_ptr<QObject> o = showTable(window, model,
            "DataTable { width: 400; height: 300; model: rows\n"
            "  columns: [{title: 'Foto', role: 'photo', width: 60, picture: true, icon: true, align: 'center'}]\n"
            "  cellIcon: (role, value) => ({ name: 'EvaIcons.personOutline' }) }");
        QVERIFY(o);
        auto* item = qobject_cast<QQuickItem*>(o.get());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const std::function<void(QQuickItem*, QList<QQuickItem*>&)> collect = [&](QQuickItem* under, QList<QQuickItem*>& out) {
            for (QQuickItem* c : under->childItems()) { out << c; collect(c, out); }
        };
        QTRY_VERIFY(item->property("count").toInt() == 2);
        QList<QQuickItem*> all;
        // The comma expression empties and refills the list on each retry, so items made later are
        // seen and `all` ends up describing the tree that passed. What counts is a visible picture
        // item; whether the address could be fetched is not checked.
        QTRY_VERIFY((all.clear(), collect(item, all), std::count_if(all.begin(), all.end(), [](QQuickItem* c) {
            return c->objectName() == QLatin1String("cellPicture") && c->isVisible(); }) == 1));
        // Only visible icons count, so the row with a picture must hide its icon or have none.
        int icons = 0;
        for (QQuickItem* c : all)
            if (c->property("name").toString() == QLatin1String("EvaIcons.personOutline") && c->isVisible()) ++icons;
        QCOMPARE(icons, 1);
        for (QQuickItem* c : all)
            QVERIFY2(!c->inherits("QQuickText") || !c->property("text").toString().startsWith("https://"), "the address is drawn as text");
    }

    // A column that wraps shows a long link on two lines instead of cutting it.
    void wrappingColumnShowsALongLink() {
        RecordListModel model;
        const QString link = QStringLiteral("https://www.exemplo.org/watch?v=culto-de-domingo-ao-vivo");
        model.setRecords({QVariantMap{{"id", "1"}, {"link", link}}, QVariantMap{{"id", "2"}, {"link", "curto"}}});
        QQuickWindow window;
        window.resize(400, 300);
        std::unique_ptr<QObject> o = showTable(window, model,
            "DataTable { width: 400; height: 300; model: rows\n"
            "  columns: [{title: 'Link', role: 'link', width: 250, wrap: true}, {title: 'Id', role: 'id', width: 60}] }");
        QVERIFY(o);
        auto* item = qobject_cast<QQuickItem*>(o.get());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Finds the cell by its full text, depth first. An elided text item still reports its
        // whole string, so finding it says nothing about what is drawn; `truncated` and
        // `lineCount` below settle that.
        const std::function<QQuickItem*(QQuickItem*)> cellOf = [&](QQuickItem* under) -> QQuickItem* {
            for (QQuickItem* c : under->childItems()) {
                if (c->inherits("QQuickText") && c->property("text").toString() == link) return c;
                if (QQuickItem* found = cellOf(c)) return found;
            }
            return nullptr;
        };
        QQuickItem* cell = nullptr;
        // The assignment inside the condition is intended: the search is repeated until the cell
        // exists, and the last result is kept.
        QTRY_VERIFY((cell = cellOf(item)));
        QVERIFY(!cell->property("truncated").toBool());
        QCOMPARE(cell->property("lineCount").toInt(), 2);
    }
};

VELMAR_TEST_MAIN(TstComponentsQml)
#include "tst_components_qml.moc"
