/*
 * Drives the icon chooser page through the real router and a window. Each test starts from a fresh
 * view whose stack holds one page; the chooser is pushed on top, a tile or the close button is
 * clicked, and the awaited result and the stack depth show how it closed. The column rule, the
 * list of names and the route are checked without any clicking.
 */
#include "core/commons/icons/icon_adapter.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/pages/view_icons_list_page_state.h"
#include "dashboard/settings/routers/router.h"
#include "tests/support/router_view_window.h"
#include "tests/support/test_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// These modules are static plugins, so naming them here keeps them in the program and lets the
// pages' imports resolve.
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_RoutersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_PagesPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Commons_Errors_PagePlugin)

using velmar::presenter::ViewIconsListPageState;
using velmar::routers::Router;

// The icon chooser: the whole icon table in order, its grid columns, and the chosen name
// handed back to whoever pushed the page.
class TstIconChooser : public QObject, RouterViewWindow {
    Q_OBJECT

    const QUrl kPage{QStringLiteral("qrc:/Velmar/Presenter/Pages/ViewIconsListPage.qml")};

    // Walks the visual tree depth first and returns the first match, or null. Items made by views
    // and stacks have a visual parent but not necessarily a QObject parent, so findChild() could
    // miss them.
    static QQuickItem* findItem(QQuickItem* root, const QString& name) {
        if (!root) return nullptr;
        if (root->objectName() == name) return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = findItem(child, name)) return found;
        return nullptr;
    }
    // A failed QVERIFY leaves this helper but not the calling test. A missing item is thus
    // reported without a null access, and the caller runs on.
    void tap(QQuickItem* item) {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase() {
        startViewsOnTestPage();
        velmar::registerIconFonts();
    }
    // Runs before each data row. The router is emptied before the view opens, so pages from the
    // previous row can't reappear, and depth 1 means the test page alone.
    void init() {
        Router::instance()->reset();
        velmar::presenter::KitState::instance()->setWindowWidth(1280);
        openView(1280, 800);
        QTRY_COMPARE(shownDepth(), 1);
    }
    void cleanup() {
        closeView();
    }

    void columns_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        // The rows fit one column for each full 100 of width, with at least one: 250 gives 2, 1280
        // gives 12, and both 99 and 0 give 1.
        QTest::newRow("250") << 250.0 << 2;
        QTest::newRow("99") << 99.0 << 1;
        QTest::newRow("1280") << 1280.0 << 12;
        QTest::newRow("no width yet") << 0.0 << 1;
    }
    void columns() {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(ViewIconsListPageState::columnsFor(width), columns);
    }

    void namesFollowTheIconTable() {
        ViewIconsListPageState state;
        const auto& map = velmar::IconAdapter::map();
        QCOMPARE(state.iconNames().size(), qsizetype(map.size()));
        QCOMPARE(state.iconNames().first(), QStringLiteral("Icons.speed"));
        // An entry further in is compared as well, since equal sizes and an equal first name would
        // not show that the order is kept.
        QCOMPARE(state.iconNames().at(4), map.at(4).first);
    }

    // A tapped tile closes the page with exactly its name; the close button (shown only when
    // asked for) closes it with nothing.
    void handsBackTheTappedName_data() {
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("tile, no close button") << false << "iconTile_EvaIcons.volumeUp" << QVariant(QStringLiteral("EvaIcons.volumeUp"));
        QTest::newRow("tile, close button") << true << "iconTile_Icons.speed" << QVariant(QStringLiteral("Icons.speed"));
        QTest::newRow("close button") << true << "closeButton" << QVariant();
    }
    void handsBackTheTappedName() {
        QFETCH(bool, closeButton);
        QFETCH(QString, tapped);
        QFETCH(QVariant, expected);
        // The optional tells "still open" from "closed with nothing": the close button yields an
        // optional that holds an empty QVariant.
        std::optional<QVariant> result;
        // The page and arguments are parameters taken by value, so they live in the coroutine's
        // frame. Captures would belong to the lambda object, which is gone after this statement.
        // The result is a reference and must outlive the wait.
        auto waiting = [](QUrl page, QVariantMap given, std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await Router::instance()->pushPageForResult(page, given);
        }(kPage, {{QStringLiteral("showCloseButton"), closeButton}}, result);
        QTRY_COMPARE(shownDepth(), 2);
        QTRY_VERIFY(!stackView()->property("busy").toBool());  // a moving page takes no taps
        QQuickItem* page = top();
        QTRY_VERIFY(findItem(page, QStringLiteral("iconTile_EvaIcons.volumeUp")));
        // Without the flag the button must not exist at all, not merely be hidden.
        QCOMPARE(findItem(page, QStringLiteral("closeButton")) != nullptr, closeButton);
        QQuickItem* grid = findItem(page, QStringLiteral("iconGrid"));
        QVERIFY(grid);
        // The window is 1280 wide, which gives 12 columns by the rule tested above.
        QCOMPARE(grid->property("columns").toInt(), 12);
        QCOMPARE(grid->property("count").toInt(), int(velmar::IconAdapter::map().size()));

        tap(findItem(page, tapped));
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, expected);
        QTRY_COMPARE(shownDepth(), 1);
    }

    // The route builds the page without a close button.
    void routeOpensWithoutCloseButton() {
        // Clears the global redirect so that the path resolves to its own page and not to wherever
        // a redirect would send it.
        Router::instance()->setGlobalRedirect({});
        const auto entry = velmar::test::await(Router::instance()->resolve(QStringLiteral("/igreja/c1/select/view-icons")));
        QCOMPARE(QUrl(entry.pageUrl), kPage);
        // A missing argument would come back as an invalid QVariant, which differs from false, so
        // the route has to pass the flag explicitly.
        QCOMPARE(entry.arguments.value(QStringLiteral("showCloseButton")), QVariant(false));
    }
};

VELMAR_TEST_MAIN(TstIconChooser)
#include "tst_icon_chooser.moc"
