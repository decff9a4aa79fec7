/*
 * Runs the testimony report controller against fixture replies and checks the query it sends and
 * the figures it exposes. Each test sets what it needs, such as a clock or a reply, calls
 * initState and waits for reportChanged before reading cards, categories or months. Choosing
 * another period sends a new request through the same path. A failed one raises a dialog and
 * leaves the earlier report in place.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/testimony/reports_testimony_page_controller.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::dashboard;
using velmar::test::GatewayReply;

// The testimony report: its first period and the query it sends, the shares of the pie, the
// monthly totals and their labels, and an empty report.
class TestReportsTestimonyPage : public QObject, private test::UsesSampleService {
    Q_OBJECT

    std::string asked(const char* key) { return m_gw.requestsTo("testimony/v1/report").back().param(key); }

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    // The period runs from the first day of the month six months back to the last day of the
    // current month. For 10 March 2026 that is 1 September 2025 to 31 March 2026, and the January
    // and December rows cover the year change and a period within one year.
    void firstPeriod_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("March") << QDate(2026, 3, 10) << "2025-09-01T00:00:00.000" << "2026-03-31T00:00:00.000";
        QTest::newRow("January") << QDate(2026, 1, 5) << "2025-07-01T00:00:00.000" << "2026-01-31T00:00:00.000";
        QTest::newRow("December") << QDate(2025, 12, 14) << "2025-06-01T00:00:00.000" << "2025-12-31T00:00:00.000";
    }
    void firstPeriod() {
        QFETCH(QDate, today);
        QFETCH(QString, start);
        QFETCH(QString, end);
        ReportsTestimonyPageController page;
        // The clock has to be replaced before initState, which works out the period and sends the
        // request. It also keeps the expected dates independent of the day the test runs.
        page.setClock([today] { return QDateTime(today, QTime(8, 0)); });
        QSignalSpy changed(&page, &ReportsTestimonyPageController::reportChanged);
        page.initState();
        QVERIFY(changed.wait());
        QCOMPARE(QString::fromStdString(asked("startDate")), start);
        QCOMPARE(QString::fromStdString(asked("endDate")), end);
        QCOMPARE(asked("church"), std::string("ibe-001"));
    }

    void sharesTotalsAndLabels() {
        ReportsTestimonyPageController page;
        QSignalSpy changed(&page, &ReportsTestimonyPageController::reportChanged);
        page.initState();
        QVERIFY(changed.wait());
        QCOMPARE(page.cards().at(2).toMap().value("value").toString(), QStringLiteral("4"));
        const QVariantList cats = page.categories();
        QCOMPARE(cats.size(), 5);
        QCOMPARE(cats.at(0).toMap().value("label").toString(), QStringLiteral("Trabalho"));
        // Shares are shown with one decimal and a point. One out of twelve gives 8.3%, and the
        // monthly totals below add up to 12.
        QCOMPARE(cats.at(0).toMap().value("title").toString(), QStringLiteral("8.3%"));
        QCOMPARE(cats.at(1).toMap().value("color").toString(), QStringLiteral("#E91E63"));
        QCOMPARE(cats.at(3).toMap().value("label").toString(), QStringLiteral("Área Espiritual"));
        QVERIFY(!page.pieEmpty());
        QCOMPARE(page.monthTotals(), (QVariantList{0.0, 1.0, 2.0, 3.0, 5.0, 1.0}));
        // The top of the axis lies a little above the highest total, 5, so the peak does not touch
        // the edge of the chart.
        QCOMPARE(page.monthTop(), 5.5);
        // A position between ticks is taken to the nearest month, so 0.4 gives the first one.
        // There are six months, with indexes 0 to 5, so 6 is past the end and gives an empty
        // label.
        QCOMPARE(page.monthLabel(0.4), QStringLiteral("jul./26"));
        QCOMPARE(page.monthLabel(6), QString());
    }

    // With no data the cards still show "0", while the lists are empty and both charts report
    // themselves empty.
    void anEmptyReportShowsEmptyCharts() {
        m_gw.reply("GET", "testimony/v1/report", m_fixtures.reply("testimony/v1/report", "empty"));
        ReportsTestimonyPageController page;
        QSignalSpy changed(&page, &ReportsTestimonyPageController::reportChanged);
        page.initState();
        QVERIFY(changed.wait());
        QCOMPARE(page.cards().at(0).toMap().value("value").toString(), QStringLiteral("0"));
        QVERIFY(page.categories().isEmpty());
        QVERIFY(page.pieEmpty());
        QVERIFY(page.months().isEmpty());
        QVERIFY(page.lineEmpty());
    }

    // Differs from the empty report in that a category and two months do exist, but everything
    // counts zero. Emptiness therefore has to be judged by the sums and not by the length of the
    // lists, and the month labels still work.
    void aPeriodOfZerosHasNoLine() {
        m_gw.reply("GET", "testimony/v1/report",
                   GatewayReply::envelope({{"byCategory", {{"work", 0}}},
                                           {"byCategoryAndPeriod", {{"periods", {"2025-10", "2025-11"}}, {"data", nlohmann::ordered_json::object()}}}}));
        ReportsTestimonyPageController page;
        QSignalSpy changed(&page, &ReportsTestimonyPageController::reportChanged);
        page.initState();
        QVERIFY(changed.wait());
        QVERIFY(page.pieEmpty());
        QVERIFY(page.lineEmpty());
        QCOMPARE(page.monthLabel(1), QStringLiteral("nov./25"));
    }

    // Inside the module's menu the page stays after a failed period change: the pill goes back
    // to the period whose figures are still on screen, so the figures never stand under a
    // period they do not count.
    void aFailedPeriodChangeKeepsThePeriodOfTheFigures() {
        ReportsTestimonyPageController page;
        // Fixes the first period at 1 September 2025 to 31 March 2026, the dates expected again
        // after the failure.
        page.setClock([] { return QDateTime(QDate(2026, 3, 10), QTime(8, 0)); });
        QSignalSpy changed(&page, &ReportsTestimonyPageController::reportChanged);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.initState();
        QVERIFY(changed.wait());
        // Text and cards are kept from the successful load so that both can be compared after the
        // failed one.
        const QString shown = page.periodText();
        const QVariantList cards = page.cards();

        m_gw.reply("GET", "testimony/v1/report", GatewayReply::failure("Falhou"));
        page.choosePeriod(QDate(2026, 1, 5), QDate(2026, 1, 20));
        QCOMPARE(page.periodText(), QStringLiteral("05/01/2026 - 20/01/2026"));  // while it loads
        // The dialog marks the point where the failure was handled. Until then the pill shows the
        // period that was asked for.
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(page.periodText(), shown);
        QCOMPARE(page.startDate(), QDate(2025, 9, 1));
        QCOMPARE(page.endDate(), QDate(2026, 3, 31));
        QCOMPARE(page.cards(), cards);

        // A later success must still move the period, which shows that the failure did not leave
        // the page stuck on the old one.
        m_gw.reply("GET", "testimony/v1/report", m_fixtures.reply("testimony/v1/report", "empty"));
        page.choosePeriod(QDate(2026, 2, 1), QDate(2026, 2, 28));
        QVERIFY(changed.wait());
        QCOMPARE(page.periodText(), QStringLiteral("01/02/2026 - 28/02/2026"));
        QCOMPARE(asked("startDate"), std::string("2026-02-01T00:00:00.000"));
    }
};

VELMAR_TEST_MAIN(TestReportsTestimonyPage)
#include "tst_reports_testimony_page.moc"
