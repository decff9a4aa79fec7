/*
 * Tests the prayer report from its default dates to its failure dialog.
 * ReportsPrayerPageController takes its period from an injectable clock, asks the sample service
 * for the report of the current church, and announces the result through reportChanged. The tests
 * read the last recorded request for the parameters and the controller for cards, months and
 * tooltips. The failure test also uses the shared Router, KitState and ErrorSink, because closing
 * an error dialog could move the user elsewhere.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "dashboard/settings/routers/router.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/prayer/reports_prayer_page_controller.h"
#include "dashboard/ui/shell/report_period.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::dashboard;
using velmar::test::GatewayReply;

// The prayer report: its default period, what it asks, the cards and lines it builds, an
// empty report and a failure inside the church home.
class TestReportsPrayerPage : public QObject, private test::UsesSampleService {
    Q_OBJECT

    std::string asked(const char* key) { return m_gw.requestsTo("prayer/v1/report").back().param(key); }

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void defaultPeriod_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("start");
        // The period starts on the first day of the previous month, so 3 March gives 1 February.
        // January is the exception: it starts on its own first day instead of going back to
        // December.
        QTest::newRow("March") << QDate(2026, 3, 3) << QDate(2026, 2, 1);
        QTest::newRow("January stays in its year") << QDate(2026, 1, 10) << QDate(2026, 1, 1);
        QTest::newRow("December") << QDate(2025, 12, 14) << QDate(2025, 11, 1);
    }
    void defaultPeriod() {
        QFETCH(QDate, today);
        QFETCH(QDate, start);
        // The time of day is dropped: 15:30 goes in and midnight of the start date comes out.
        QCOMPARE(defaultReportStart(QDateTime(today, QTime(15, 30))), start.startOfDay());
    }

    void loadsTheReportOfThePeriod() {
        ReportsPrayerPageController page;
        // The clock has to be set before initState, which derives the default period from it.
        page.setClock([] { return QDateTime(QDate(2026, 3, 3), QTime(9, 0)); });
        QSignalSpy changed(&page, &ReportsPrayerPageController::reportChanged);
        page.initState();
        // The period text is ready as soon as initState returns, before the report arrives.
        QCOMPARE(page.periodText(), QStringLiteral("01/02/2026 - 03/03/2026"));
        QVERIFY(changed.wait());
        QCOMPARE(asked("startDate"), std::string("2026-02-01"));
        QCOMPARE(asked("endDate"), std::string("2026-03-03"));
        QCOMPARE(asked("church"), std::string("ibe-001"));
        QCOMPARE(page.cards().size(), 4);
        QCOMPARE(page.cards().at(1).toMap().value("value").toString(), QStringLiteral("7"));
        QVERIFY(page.showsTimeline());
        QCOMPARE(page.months(), (QStringList{"out/26", "nov/26", "dez/26"}));
        // The tooltip puts one value per line with one decimal, here for index 1, which is nov/26.
        QCOMPARE(page.tooltipAt(1), QStringLiteral("5.0\n3.0\n2.0"));
        // A fractional axis position is cut down, not rounded: 1.7 belongs to index 1, where
        // rounding would give dez/26.
        QCOMPARE(page.monthLabel(1.7), QStringLiteral("nov/26"));
        QCOMPARE(page.monthLabel(3), QString());
        // Negative positions need their own check, since cutting -0.5 down to an integer gives 0
        // and would show out/26.
        QCOMPARE(page.monthLabel(-0.5), QString());

        // Choosing a period loads again by itself, with no second initState.
        page.choosePeriod(QDate(2025, 5, 5), QDate(2025, 5, 20));
        QCOMPARE(page.periodText(), QStringLiteral("05/05/2025 - 20/05/2025"));
        QVERIFY(changed.wait());
        QCOMPARE(asked("startDate"), std::string("2025-05-05"));
        QCOMPARE(asked("endDate"), std::string("2025-05-20"));
    }

    void anEmptyReportHasCardsButNoLines() {
        m_gw.reply("GET", "prayer/v1/report", m_fixtures.reply("prayer/v1/report", "empty"));
        ReportsPrayerPageController page;
        QSignalSpy changed(&page, &ReportsPrayerPageController::reportChanged);
        page.initState();
        QVERIFY(changed.wait());
        QCOMPARE(page.cards().at(0).toMap().value("value").toString(), QStringLiteral("0"));
        QVERIFY(!page.showsTimeline());
    }

    // The report is a destination of the prayer home, here a tab of the church home: closing the
    // dialog leaves the user there.
    void aFailureShowsTheDialogAndKeepsNothing() {
        routers::Router* router = routers::Router::instance();
        router->reset();
        // Without a redirect, go stays on the church home that the test asks for.
        router->setGlobalRedirect({});
        router->go("/igreja/ibe-001");
        QTRY_COMPARE(router->stack().size(), 1);
        // Going back is made available, so the zero count at the end does not come from having
        // nowhere to go.
        presenter::KitState::instance()->setCanGoBack(true);
        m_gw.reply("GET", "prayer/v1/report", GatewayReply::failure("Falhou"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        ReportsPrayerPageController page;
        page.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Falhou"));
        QVERIFY(!page.loaded());
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        // Argument 3 of dialogRequested is the number that dialogClosed needs to tell which dialog
        // was closed; argument 1 is its message.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        QCOMPARE(back.count(), 0);
        // The Router is shared by the whole process, so the stack is emptied for whatever runs
        // next.
        router->reset();
    }
};

VELMAR_TEST_MAIN(TestReportsPrayerPage)
#include "tst_reports_prayer_page.moc"
