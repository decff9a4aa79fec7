#include "tests/support/drawn_corners.h"
#include "tests/support/page_driver.h"
#include "tests/support/qml_warnings.h"
#include "tests/support/route_samples.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/sample_service.h"
#include "tests/support/test_support.h"

#include "core/commons/icons/icon_adapter.h"
#include "core/shared/presenter/network_image_provider.h"
#include "dashboard/main/main_start.h"

#include <QCursor>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickStyle>
#include <QRegularExpression>

#include <optional>

using namespace velmar;
using routers::RouteDef;
using test::collectShown;
using test::sceneRect;

namespace {
// The engine's own log of imports while it lives: which file imported which module, in the
// order the files were read (some on the engine's loading thread).
class ImportTrace {
public:
    ImportTrace() {
        s_trace = this;
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.import.debug=true"));
        s_previous = qInstallMessageHandler(&ImportTrace::handle);
    }
    ~ImportTrace() {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
        s_trace = nullptr;
    }
    // {file, module} pairs.
    QList<std::pair<QString, QString>> imports() const {
        const QMutexLocker lock(&m_mutex);
        return m_imports;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (s_trace && context.category && qstrcmp(context.category, "qt.qml.import") == 0) {
            static const QRegularExpression line(QStringLiteral("^addLibraryImport: (\\S+) \"([^\"]*)\""));
            const auto match = line.match(message);
            const QMutexLocker lock(&s_trace->m_mutex);
            if (match.hasMatch()) s_trace->m_imports.append({match.captured(1), match.captured(2)});
            return;
        }
        if (s_previous) s_previous(type, context, message);
    }
    static inline ImportTrace* s_trace = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    mutable QMutex m_mutex;
    QList<std::pair<QString, QString>> m_imports;
};
// Shown on screen: visible with all its parents, not wholly transparent, and enabled.
bool usable(const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.0 || !i->isEnabled()) return false;
    return true;
}

// Takes clicks: a mouse area or control, or an item a tap handler is bound to. A text takes
// them only for its links.
bool takesClicks(const QQuickItem* item) {
    if (item->inherits("QQuickText")) return false;
    if (item->acceptedMouseButtons() != Qt::NoButton) return true;
    for (const QObject* child : item->children())
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()) return true;
    return false;
}

// What the desktop refresh button of a pull-to-refresh stands over: the controls it hides a
// quarter or more of (a card it only clips a corner of stays usable), and the page's other
// refresh buttons, which make it a second one.
QStringList refreshHintProblems(QQuickItem* page) {
    QStringList problems;
    QList<QQuickItem*> shown;
    collectShown(page, shown);
    for (const QQuickItem* hint : shown) {
        if (hint->objectName() != QLatin1String("refreshHint") || !usable(hint)) continue;
        const QRectF hintRect = sceneRect(hint);
        for (const QQuickItem* item : shown) {
            if (item == hint || hint->isAncestorOf(item) || item->isAncestorOf(hint) || !takesClicks(item) || !usable(item))
                continue;
            const QString name = item->objectName();
            if (name.contains(QLatin1String("refresh"), Qt::CaseInsensitive)) {
                problems << QStringLiteral("a second refresh button beside \"%1\"").arg(name);
                continue;
            }
            const QRectF rect = sceneRect(item);
            const QRectF under = rect.intersected(hintRect);
            const qreal area = rect.width() * rect.height();
            if (area > 0 && under.width() * under.height() >= 0.25 * area)
                problems << QStringLiteral("the refresh button covers %1 \"%2\"")
                                .arg(QString::fromLatin1(item->metaObject()->className()), name);
        }
    }
    return problems;
}

// Whether a handler of the QML reacts to its signal (a TapHandler's tapped, a MouseArea's
// clicked): a press-and-hold or a zoom gesture is no click.
bool reactsTo(const QObject* object, const char* signal) {
    struct Peek : QObject {
        using QObject::isSignalConnected;
    };
    const int index = object->metaObject()->indexOfSignal(signal);
    return index >= 0 && static_cast<const Peek*>(object)->isSignalConnected(object->metaObject()->method(index));
}

// The file that declares an object of the QML.
QString declaredIn(const QObject* object) {
    const QQmlContext* context = qmlContext(object);
    return context ? context->baseUrl().fileName() : QString();
}

// What the mouse can click and the keyboard cannot reach: a tap or click handler with no Tab
// stop over it, around it or inside it (a row's own switch takes the keys for the row). Below
// the window too: the page scrolls to what Tab reaches.
QStringList keyboardReachProblems(QQuickItem* page) {
    // Pointer-only by design: the logo's hidden press-and-hold, the charts' points, whose values
    // the charts' legends and tables show as well, and the word games' on-screen keys, which the
    // keyboard's own keys stand for.
    static const QStringList pointerOnly{QStringLiteral("LogoVelmarSvg.qml"), QStringLiteral("PieChart.qml"),
                                         QStringLiteral("BarChart.qml"),      QStringLiteral("LineChart.qml"),
                                         QStringLiteral("CashFlowChartWidget.qml"), QStringLiteral("WordGamePage.qml")};
    QList<QQuickItem*> shown;
    collectShown(page, shown);
    QList<QRectF> stops;
    for (const QQuickItem* item : std::as_const(shown))
        if (item->activeFocusOnTab() && usable(item)) stops << sceneRect(item);
    QStringList problems;
    for (QQuickItem* item : std::as_const(shown)) {
        // A text (the toolkit's or the kit's) takes clicks as the label of the control beside
        // it, or for its links.
        const QString type = QString::fromLatin1(item->metaObject()->className()).section(QLatin1String("_QML"), 0, 0);
        if (item->inherits("QQuickText") || type == QLatin1String("VText")) continue;
        if (!usable(item) || item->width() < 4 || item->height() < 4) continue;
        const QRectF rect = sceneRect(item);
        QString file;
        // A mouse area's own `enabled` says whether it takes the mouse.
        if (item->inherits("QQuickMouseArea") && item->property("enabled").toBool() && reactsTo(item, "clicked(QQuickMouseEvent*)"))
            file = declaredIn(item);
        for (const QObject* child : item->children())
            if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool() && reactsTo(child, "tapped(QEventPoint,Qt::MouseButton)"))
                file = declaredIn(child);
        if (file.isEmpty() || pointerOnly.contains(file)) continue;
        const bool reached = std::any_of(stops.begin(), stops.end(), [&](const QRectF& stop) {
            return stop.contains(rect.center()) || rect.contains(stop.center());
        });
        if (reached) continue;
        const QString line = QStringLiteral("only the mouse reaches %1 (%2)").arg(test::described(item), file);
        if (!problems.contains(line)) problems << line;
    }
    return problems;
}

// What stands square over a rounded corner once the pictures under root have come (only one
// that has come can be judged), each line led by `where`.
QString cornersOnceDrawn(QQuickItem* root, const QString& where) {
    QTest::qWaitFor([root] { return !test::picturesLoading(root); }, 3000);
    const QStringList problems = test::squareCornerProblems(root);
    return problems.isEmpty() ? QString() : where + problems.join(QLatin1Char('\n'));
}

// Every check of what a page shows, each problem led by `where`.
QStringList shownPageProblems(QQuickItem* top, const QString& where) {
    QStringList problems;
    problems << refreshHintProblems(top) << keyboardReachProblems(top) << test::capitalisedLabelProblems(top)
             << test::cutLabelProblems(top) << test::missingGlyphProblems(top);
    for (QString& problem : problems) problem.prepend(where);
    const QString corners = cornersOnceDrawn(top, where);
    if (!corners.isEmpty()) problems << corners;
    return problems;
}

// The page's frames that switch among destinations of their own (a module's list and reports,
// the home's tabs): no route leads to a destination but the first.
QList<QPointer<QQuickItem>> destinationFrames(QQuickItem* top) {
    QList<QPointer<QQuickItem>> frames;
    // A page whose file is a frame (the home) is of its file's type, derived from the frame's.
    const auto isFrame = [](const QQuickItem* item) {
        for (const QMetaObject* type = item->metaObject(); type; type = type->superClass())
            if (QString::fromLatin1(type->className()).startsWith(QLatin1String("VScaffold_QML"))) return true;
        return false;
    };
    QList<QQuickItem*> shown;
    collectShown(top, shown);
    for (QQuickItem* item : std::as_const(shown)) {
        if (!isFrame(item)) continue;
        if (!item->property("selectable").toBool() || QQmlListReference(item, "destinations").count() < 2) continue;
        frames << item;
    }
    return frames;
}
}  // namespace

// Every route of the table opens in the program's root view, signed in against the sample
// service, with sample identifiers and records: no QML warning, no crash, no empty page, no
// control hidden under the desktop refresh button, nothing the keyboard cannot reach, and
// nothing square over a rounded corner.
class TestRoutesOpen : public QObject, private test::UsesSampleService {
    Q_OBJECT

    test::SamplePictures m_pictures;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;

    routers::Router* router() const { return routers::Router::instance(); }
    // The narrow pass runs as a CTest test of its own (tst_routes_narrow) beside the wide one,
    // so each stays within its time on two cores.
    static bool narrowPass() { return qEnvironmentVariableIsSet("VELMAR_ROUTES_NARROW"); }

    std::optional<test::RouteSamples> m_samples;

    void waitUntilSettled() { test::route_pages::waitUntilSettled(m_window.get(), m_gw); }

    // What the root view and its first page, "/home", imported as they were made and shown.
    QList<std::pair<QString, QString>> m_startImports;

private slots:
    void initTestCase() {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_service.start();
        test::PlatformFakes::resetGlobals();
        User user = User::fromMap(m_fixtures.message("users/v1/find"));
        user.accessToken = test::validJwt();
        m_samples.emplace(m_fixtures, std::move(user));
        m_samples->signIn();
        registerIconFonts();
        shell::installRouterServices();
        qputenv("VELMAR_START_ROUTE", "/home");

        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_pictures.install(m_engine.get());
        router()->setEngine(m_engine.get());
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1280, 800);
        std::optional<ImportTrace> trace(std::in_place);
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Velmar/Dashboard/Main/MyApp.qml")));
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_root->setParentItem(m_window->contentItem());
        // No mouse here: the offscreen cursor rests near the window's corner, inside it, where
        // it can hover a page's top-left piece and open its hint as pages come and go.
        QCursor::setPos(-1000, -1000);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        waitUntilSettled();
        m_startImports = trace->imports();
        trace.reset();
    }

    // The controls' style is the largest module of all: a signed-in start imports none of it
    // until the feedback host loads it after the first frame (ControlsStyle.qml). One file of the
    // root view or of "/home" that imports QtQuick.Controls puts all of it back in the start.
    void homeStartsWithoutTheControlsStyle() {
        bool homeRead = false;
        for (const auto& [file, module] : std::as_const(m_startImports)) {
            if (file.endsWith(QLatin1String("/ControlsStyle.qml"))) break;
            homeRead = homeRead || file.endsWith(QLatin1String("/HomeDashboardScreen.qml"));
            QVERIFY2(!module.startsWith(QLatin1String("QtQuick.Controls")),
                     qPrintable(QStringLiteral("%1 imports %2").arg(file, module)));
        }
        QVERIFY2(homeRead, "the start's imports were not traced");
    }

    // The home's tabs are no routes of their own: each is opened from "/home" and held to the
    // same corners as the routed pages.
    void homeTabsKeepRoundCorners() {
        if (narrowPass()) QSKIP("a check of the wide pass");
        m_samples->signIn();
        router()->go(QStringLiteral("/home"), {});
        waitUntilSettled();
        const test::PageDriver page(m_window.get());
        QQuickItem* home = page.top();
        QVERIFY(home);
        QObject* shell = nullptr;
        for (QObject* child : home->children())
            if (child->metaObject()->indexOfMethod("onItemChanged(int)") >= 0) shell = child;
        QVERIFY2(shell, "the home's tab state is not found");
        const int tabs = QQmlListReference(home, "destinations").count();
        QVERIFY(tabs >= 5);
        for (int index = 1; index < tabs; ++index) {
            QMetaObject::invokeMethod(shell, "onItemChanged", Q_ARG(int, index));
            waitUntilSettled();
            QCOMPARE(shell->property("selectedIndex").toInt(), index);
            const QString corners = cornersOnceDrawn(home, QStringLiteral("tab %1: ").arg(index));
            QVERIFY2(corners.isEmpty(), qPrintable(corners));
        }
        QMetaObject::invokeMethod(shell, "onItemChanged", Q_ARG(int, 0));
        waitUntilSettled();
    }

    // The lists' cards show their 76-wide covers with rounded corners.
    void cardCoversAreRounded_data() {
        QTest::addColumn<QString>("pattern");
        if (narrowPass()) {
            QTest::newRow("another pass") << QString();
            return;
        }
        for (const char* pattern : {"/igreja/:churchId/events", "/igreja/:churchId/schedule", "/igreja/:churchId/canteen",
                                    "/igreja/:churchId/donation", "/igreja/:churchId/ministries", "/igreja/:churchId/groups",
                                    "/igreja/:churchId/news", "/igreja/:churchId/banners", "/igreja/:churchId/downloads",
                                    "/igreja/:churchId/channels", "/igreja/:churchId/online-radio",
                                    "/igreja/:churchId/online-worship"})
            QTest::newRow(pattern) << QString::fromLatin1(pattern);
    }
    void cardCoversAreRounded() {
        if (narrowPass()) QSKIP("a check of the wide pass");
        QFETCH(QString, pattern);
        m_samples->signIn();
        router()->go(m_samples->location(pattern), {});
        waitUntilSettled();
        const test::PageDriver page(m_window.get());
        QVERIFY(page.top());
        QTRY_VERIFY_WITH_TIMEOUT(!test::picturesLoading(page.top()), 3000);
        QList<QQuickItem*> shown;
        collectShown(page.top(), shown);
        int covers = 0;
        for (const QQuickItem* item : std::as_const(shown)) {
            if (!item->inherits("QQuickImage") || !test::drawn(item) || qAbs(item->width() - 76) > 0.5 || qAbs(item->height() - 76) > 0.5)
                continue;
            ++covers;
            const QString source = item->property("source").toUrl().toString();
            QVERIFY2(source.contains(QLatin1String("radius=")), qPrintable(test::described(item) + QLatin1Char(' ') + source.left(60)));
        }
        QVERIFY2(covers > 0, "the samples show no cover here");
    }

    void cleanupTestCase() {
        m_root.reset();
        m_window.reset();
        router()->reset();
        m_engine.reset();
    }

    void opensClean_data() { routeRows(!narrowPass()); }
    // Every route with its sample location and record; no rows for the other pass.
    void routeRows(bool thisPass) {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<QString>("sampleProblem");
        // A table needs a row: the other pass's has one it skips.
        if (!thisPass) {
            QTest::newRow("another pass") << QString() << QVariant() << QString();
            return;
        }
        for (const RouteDef& route : routers::routeTable()) {
            QString path = route.pattern, problem;
            QVariant record;
            try {
                path = m_samples->location(route.pattern);
                record = m_samples->recordFor(route);
            } catch (const std::exception& e) {
                problem = QStringLiteral("the samples do not read: %1").arg(QString::fromUtf8(e.what()));
            }
            QTest::newRow(qPrintable(route.pattern)) << path << record << problem;
        }
    }

    void opensClean() {
        if (narrowPass()) QSKIP("a check of the wide pass");
        QFETCH(QString, location);
        QFETCH(QVariant, record);
        QFETCH(QString, sampleProblem);
        QVERIFY2(sampleProblem.isEmpty(), qPrintable(sampleProblem));
        m_samples->signIn();  // the sign-out route ends the session
        test::qml_warnings::Capture capture;
        router()->go(location, record);
        waitUntilSettled();

        // A page that fades its content in shows it within a few seconds.
        const test::PageDriver page(m_window.get());
        QVERIFY2(page.top(), "no page is shown");
        if (!test::route_pages::blankByDesign().contains(QString::fromUtf8(QTest::currentDataTag()))) {
            QTRY_VERIFY2_WITH_TIMEOUT(page.top() && test::route_pages::showsSomething(page.top()),
                                      qPrintable(QStringLiteral("the page at %1 shows nothing")
                                                     .arg(router()->currentMap().value(QStringLiteral("location")).toString())),
                                      5000);
        }

        const QStringList problems = shownPageProblems(page.top(), QString());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
        // Each other destination of a frame is held to the same checks, shown in turn.
        QStringList inDestinations;
        for (const QPointer<QQuickItem>& frame : destinationFrames(page.top())) {
            if (!frame) continue;
            const int first = frame->property("shownIndex").toInt();
            const int count = QQmlListReference(frame, "destinations").count();
            for (int index = 0; frame && index < count; ++index) {
                if (index == first) continue;
                const QString label = QQmlListReference(frame, "destinations").at(index)->property("label").toString();
                QMetaObject::invokeMethod(frame, "pick", Q_ARG(QVariant, index));
                waitUntilSettled();
                QTRY_VERIFY_WITH_TIMEOUT(!frame || frame->property("shownIndex").toInt() == index, 3000);
                inDestinations << shownPageProblems(page.top(), QStringLiteral("destination \"%1\": ").arg(label));
            }
            if (frame) QMetaObject::invokeMethod(frame, "pick", Q_ARG(QVariant, first));
            waitUntilSettled();
        }
        QVERIFY2(inDestinations.isEmpty(), qPrintable(inDestinations.join(QStringLiteral("\n"))));
        // A page's other tabs are held to the same corners, each shown in turn.
        // Held by pointers that notice: a tab shown may remove what another one built.
        QList<QPointer<QQuickItem>> bars;
        {
            QList<QQuickItem*> shown;
            collectShown(page.top(), shown);
            for (QQuickItem* item : std::as_const(shown))
                if (item->inherits("QQuickTabBar") && test::drawn(item)) bars << item;
        }
        for (const QPointer<QQuickItem>& bar : std::as_const(bars)) {
            if (!bar) continue;
            const int first = bar->property("currentIndex").toInt();
            for (int index = 0; bar && index < bar->property("count").toInt(); ++index) {
                if (index == first) continue;
                bar->setProperty("currentIndex", index);
                waitUntilSettled();
                const QString inTab = cornersOnceDrawn(page.top(), QStringLiteral("tab %1: ").arg(index));
                QVERIFY2(inTab.isEmpty(), qPrintable(inTab));
            }
            if (bar) bar->setProperty("currentIndex", first);
            waitUntilSettled();
        }
        // So is a module list's table.
        QQuickItem* table = nullptr;
        {
            QList<QQuickItem*> shown;
            collectShown(page.top(), shown);
            for (QQuickItem* item : std::as_const(shown))
                if (item->objectName() == QLatin1String("tableToggle") && usable(item)) table = item;
        }
        if (table) {
            page.click(table);
            waitUntilSettled();
            const QString inTable = cornersOnceDrawn(page.top(), QStringLiteral("table: "));
            QVERIFY2(inTable.isEmpty(), qPrintable(inTable));
        }

        checkWarnings(capture);
    }

    // Every route again in a narrow window: no QML warning, and no text drawn past the
    // window's sides.
    void opensNarrow_data() { routeRows(narrowPass()); }
    void opensNarrow() {
        if (!narrowPass()) QSKIP("a check of the narrow pass");
        QFETCH(QString, location);
        QFETCH(QVariant, record);
        QFETCH(QString, sampleProblem);
        QVERIFY2(sampleProblem.isEmpty(), qPrintable(sampleProblem));
        if (m_window->width() != kNarrowWidth) {
            m_window->resize(kNarrowWidth, 900);
            waitUntilSettled();
        }
        m_samples->signIn();
        test::qml_warnings::Capture capture;
        router()->go(location, record);
        waitUntilSettled();
        const test::PageDriver page(m_window.get());
        QVERIFY2(page.top(), "no page is shown");
        const QStringList past = test::pastTheSidesProblems(page.top(), m_window->width());
        QVERIFY2(past.isEmpty(), qPrintable(past.join(QStringLiteral("\n"))));
        checkWarnings(capture);
    }

private:
    static constexpr int kNarrowWidth = 420;

    // The QML warnings printed while a page opened: none, but those listed as known of another
    // page's owner (known_qml_warnings.txt).
    void checkWarnings(test::qml_warnings::Capture& capture) {
        const QString test = test::qml_warnings::currentTestName();
        QStringList unexpected, known;
        for (const QString& warning : capture.take()) {
            bool listed = false;
            for (const test::qml_warnings::Known& k : test::qml_warnings::knownList())
                listed = listed || k.matches(test, warning);
            (listed ? known : unexpected) << warning;
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("\n"))));
        if (!known.isEmpty()) {
            QEXPECT_FAIL("", "a known warning of another page's owner (known_qml_warnings.txt)", Continue);
            QVERIFY2(known.isEmpty(), qPrintable(known.join(QStringLiteral("\n"))));
        }
    }
};

VELMAR_TEST_MAIN(TestRoutesOpen)
#include "tst_routes_open.moc"
