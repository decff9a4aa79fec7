/*
 * Checks how the finance report page and the income statement turn a period, filters and a service
 * reply into request bodies, charts, lists and texts. The calculations (slices, shares, ranking,
 * timeline order, result band) are called directly with small literal entries, while the two page
 * states are run through initState against scripted replies on m_gw. Page tests fix the day with
 * setToday where the period matters, wait for the reply, and then read the JSON body that was sent
 * or the maps the page exposes. The failure test also goes through the shared router, KitState and
 * ErrorSink, so it sets their state before the page loads.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "dashboard/features/finance/financial_results_page_state.h"
#include "dashboard/features/finance/reports_finance_home_state.h"

#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "dashboard/settings/routers/router.h"
#include "tests/support/sample_service.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;

namespace {
// The total is passed apart from income and expense, so an entry can have a total that its two
// parts do not add up to, as the ranking test does.
ReportEntry reportsEntry(const char* name, qint64 total, qint64 income, qint64 expense, qint64 count) {
    return {QString::fromUtf8(name), total, income, expense, count};
}
// Expected amounts go through the formatter instead of being typed out, so the tests do not depend
// on the currency text itself.
QString reportsMoney(qint64 cents) { return QzFormat::toRealCurrency(cents, false, true); }
// The UTC text of a local midnight, as the requests carry it.
std::string reportsUtcMidnight(int y, int m, int d) {
    // The expected text is built here from Qt alone, independent of the period code under test.
    // The custom format writes no zone mark, so the Z is added by hand; at UTC-3 the first of
    // December gives 2026-12-01T03:00:00.000Z.
    return QDateTime(QDate(y, m, d), QTime(0, 0)).toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz").toStdString() + "Z";
}
}  // namespace

// The report page (period, body, admission, shares, sorts, failure) and the income statement.
class TestReportsFinanceHome : public test::FinanceTestCase {
    Q_OBJECT
private slots:
    void defaultPeriodIsTheCalendarMonth_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("text");
        QTest::newRow("December") << QDate(2026, 12, 17) << "01/12/2026 - 31/12/2026";
        QTest::newRow("leap February") << QDate(2028, 2, 3) << "01/02/2028 - 29/02/2028";
        // Where the clocks change during October, the first and the last day have different UTC
        // offsets, so each end has to be converted with the offset of its own day.
        QTest::newRow("a month with a clock change") << QDate(2026, 10, 31) << "01/10/2026 - 31/10/2026";
    }
    void defaultPeriodIsTheCalendarMonth() {
        QFETCH(QDate, today);
        QFETCH(QString, text);
        const FinancePeriod p = FinancePeriod::monthOf(today);
        QCOMPARE(p.text(), text);
        QCOMPARE(p.startUtc().toStdString(), reportsUtcMidnight(p.first.year(), p.first.month(), 1));
        // The end is the midnight that begins the last day, not the last moment of that day.
        QCOMPARE(p.endUtc().toStdString(), reportsUtcMidnight(p.last.year(), p.last.month(), p.last.day()));
        // The local form is the same midnight without conversion or zone mark; it is the form the
        // filter screen is given.
        QCOMPARE(p.startLocal(), p.first.toString("yyyy-MM-dd") + "T00:00:00.000");
    }

    void theFirstRequestCarriesAllSixteenKeys() {
        m_gw.reply("POST", "finance/v1/transaction/reports", m_fixtures.reply("finance/v1/transaction/reports", "", "POST"));
        ReportsFinanceHomePageState page;
        page.setToday(QDate(2026, 12, 17));
        page.initState();
        QTRY_VERIFY(page.loaded());
        const Json body = Json::parse(m_gw.lastRequest().body);
        // Filters nobody has set are sent as null instead of being left out, and the status starts
        // with three values chosen. The end of the period is the start of 31 December in local
        // time.
        Json expected{{"startDate", reportsUtcMidnight(2026, 12, 1)}, {"endDate", reportsUtcMidnight(2026, 12, 31)},
                      {"church", "ibe-001"}, {"minAmount", nullptr}, {"maxAmount", nullptr},
                      {"status", {"open", "paid", "overdue"}}, {"type", nullptr}, {"dateField", nullptr},
                      {"search", nullptr}, {"isRecurring", nullptr}, {"isReconciled", nullptr},
                      {"costCenters", nullptr}, {"categories", nullptr}, {"accounts", nullptr},
                      {"paymentMethods", nullptr}, {"tags", nullptr}};
        // Comparing the whole text catches an extra key as well as an absent one.
        QCOMPARE(body.dump(), expected.dump());
        QCOMPARE(page.summary().size(), 4);
    }

    void withoutAChurchTheChurchIsEmptyText() {
        // Clearing the current church must not stop the page from loading; the request still goes
        // out, with a blank in place of the id.
        churchSM()->setCurrent(std::nullopt);
        m_gw.reply("POST", "finance/v1/transaction/reports", m_fixtures.reply("finance/v1/transaction/reports", "", "POST"));
        ReportsFinanceHomePageState page;
        page.initState();
        QTRY_VERIFY(page.loaded());
        // Both at and get throw if the key is absent or null, so this passes only for a real,
        // empty string.
        QCOMPARE(Json::parse(m_gw.lastRequest().body).at("church").get<std::string>(), std::string());
    }

    void paymentMethodLabels_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("pix") << "pix" << "Pix";
        QTest::newRow("other") << "other" << "Outro";
        // A key the table does not know falls back to the plural Outros, while the known key other
        // has the singular Outro.
        QTest::newRow("unknown") << "crypto" << "Outros";
        QTest::newRow("automatic debit") << "automaticDebit" << "Débito automático";
    }
    void paymentMethodLabels() {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(paymentMethodLabel(key), label);
    }

    void topSevenOfNineWithSharesOfAll() {
        QList<ReportEntry> nine;
        // Totals run from 100 to 900 and add up to 4500, and counts run from 1 to 9 and add up to
        // 45. The last entry therefore holds 20% in both amount and count mode.
        for (int i = 1; i <= 9; ++i) nine << reportsEntry("c", i * 100, i * 100, 0, i);
        const QList<ReportSlice> slices = reportSlices(nine, ReportChartView::all, true);
        // Two entries are cut from the chart, but the shares are still taken of all nine: over the
        // seven kept ones, 900 of 4200 would read 21.4%.
        QCOMPARE(slices.size(), 7);
        QCOMPARE(slices.first().entry, 8);  // the largest first
        QCOMPARE(slices.first().colour, 0);
        QCOMPARE(shareText(slices.first().share), QStringLiteral("20.0%"));  // 900 of 4500
        QCOMPARE(legendText(slices.first(), true), reportsMoney(900) + " (20.0%)");
        // In count mode the legend gives the number of transactions, and the share is worked out
        // again from the counts, 9 of 45.
        QCOMPARE(legendText(reportSlices(nine, ReportChartView::all, false).first(), false),
                 QStringLiteral("9 transações (20.0%)"));
    }

    void admissionAndValuesPerView_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("admitted");
        QTest::addColumn<double>("firstValue");
        QTest::newRow("all: a negative total by magnitude") << "all" << 3 << 50000.0;
        QTest::newRow("income only") << "income" << 1 << 20000.0;
        QTest::newRow("expense only") << "expense" << 2 << 50000.0;
    }
    void admissionAndValuesPerView() {
        QFETCH(QString, view);
        QFETCH(int, admitted);
        QFETCH(double, firstValue);
        // One entry has income alone and two have expense alone, so the views admit 3, 1 and 2 of
        // them. Entry b leads two views with 50000, once as the magnitude of its negative total
        // and once as its expense.
        const QList<ReportEntry> entries{reportsEntry("a", 20000, 20000, 0, 1), reportsEntry("b", -50000, 0, 50000, 2),
                                         reportsEntry("c", -10000, 0, 10000, 3)};
        const QList<ReportSlice> slices = reportSlices(entries, reportChartViewOf(view), true);
        QCOMPARE(slices.size(), admitted);
        QCOMPARE(slices.first().value, firstValue);
    }

    void allZeroSharesReadZero() {
        // The sum to divide by is 0 here, and the share must still come out as a readable zero.
        // Entries worth nothing are also kept in this view, hence two slices.
        const QList<ReportSlice> slices = reportSlices({reportsEntry("a", 0, 0, 0, 0), reportsEntry("b", 0, 0, 0, 0)},
                                                       ReportChartView::all, true);
        QCOMPARE(slices.size(), 2);
        for (const ReportSlice& s : slices) QCOMPARE(shareText(s.share), QStringLiteral("0.0%"));
    }

    void listsAndTimelineOrder() {
        // The lists rank by signed total, unlike the charts, which use the magnitude: 90000 comes
        // first and -50000 last. The two entries of 100 keep the order they came in, and the
        // result holds indexes into the input.
        QCOMPARE(rankedByTotal({reportsEntry("a", -50000, 0, 0, 0), reportsEntry("b", 100, 0, 0, 0), reportsEntry("c", 100, 0, 0, 0),
                                reportsEntry("d", 90000, 0, 0, 0)}),
                 (QList<int>{3, 1, 2, 0}));
        QList<ReportFinanceTimelineEntity> timeline;
        // By index the readable dates are 0 (5 December), 2 (1 December) and 4 (3 December), so
        // sorting gives 2, 4, 0; the empty text and the words at 1 and 3 follow.
        for (const char* date : {"2026-12-05T03:00:00.000Z", "", "2026-12-01T03:00:00.000Z", "sem data", "2026-12-03T03:00:00.000Z"})
            timeline << ReportFinanceTimelineEntity{QString::fromLatin1(date), 0, 0, 0};
        // Unreadable dates last, in the order they came.
        QCOMPARE(timelineOrder(timeline), (QList<int>{2, 4, 0, 1, 3}));
    }

    void thePageAppliesTheViewAndTheModes() {
        m_gw.reply("POST", "finance/v1/transaction/reports",
                   m_fixtures.reply("finance/v1/transaction/reports", "mixed", "POST"));
        ReportsFinanceHomePageState page;
        page.initState();
        QTRY_VERIFY(page.loaded());
        // The accounts list: the negative total last, in the error colour.
        const QVariantList accounts = page.accounts();
        QCOMPARE(accounts.last().toMap().value("name").toString(), QStringLiteral("Caixa"));
        QCOMPARE(accounts.last().toMap().value("totalTone").toString(), QStringLiteral("error"));
        // The timeline: by date, the unreadable one last; net of a day with income and expense.
        const QVariantList timeline = page.timeline();
        QCOMPARE(timeline.at(0).toMap().value("date").toString(), QStringLiteral("01/12/2026"));
        QCOMPARE(timeline.at(2).toMap().value("netTone").toString(), QStringLiteral("error"));
        QVERIFY(!timeline.at(2).toMap().value("incomeText").toString().isEmpty());
        // A day without income gets an empty text, not a formatted zero.
        QVERIFY(timeline.at(0).toMap().value("incomeText").toString().isEmpty());
        const QVariantList methods = page.paymentMethods();
        QCOMPARE(methods.size(), 3);
        QCOMPARE(methods.last().toMap().value("name").toString(), QStringLiteral("Outros"));
        // A method without categories still has the key, holding an empty list.
        QVERIFY(methods.first().toMap().value("mostUsedCategories").toList().isEmpty());
        // "Saídas": the methods without expense leave the list and the charts; the other lists stay.
        const int categories = page.categories().size();
        page.setChartView("expense");
        QCOMPARE(page.paymentMethods().size(), 2);
        QCOMPARE(page.categories().size(), categories);
        // Chart 3 drops the same method as the list does, leaving two slices.
        QCOMPARE(page.charts().at(3).toMap().value("slices").toList().size(), 2);
        // "%" pressed while in amount mode: that chart counts, the others keep money.
        page.toggleAmountMode(1);
        // The mode is held per chart, so toggling index 1 leaves 0, 2 and 3 as they were.
        QVERIFY(!page.amountMode(1) && page.amountMode(0) && page.amountMode(2) && page.amountMode(3));
        QVERIFY(page.charts().at(1).toMap().value("slices").toList().at(0).toMap().value("legend").toString().contains("transações"));
    }

    void filtersApplyOnlyFromAMap() {
        m_gw.reply("POST", "finance/v1/transaction/reports", m_fixtures.reply("finance/v1/transaction/reports", "", "POST"));
        ReportsFinanceHomePageState page;
        page.setToday(QDate(2026, 12, 17));
        page.initState();
        QTRY_VERIFY(page.loaded());
        const size_t asked = m_gw.requestsTo("finance/v1/transaction/reports").size();
        // An invalid QVariant is what a filter screen closed without an answer gives; it must
        // neither change the filters nor start a load.
        page.answerFilters(QVariant());
        // The short wait gives an unwanted request time to reach the gateway before the count is
        // compared.
        QTest::qWait(50);
        QCOMPARE(m_gw.requestsTo("finance/v1/transaction/reports").size(), asked);
        // The start date in this map is there to be ignored, and the status is left out on purpose
        // so that the default three values have to disappear.
        page.answerFilters(QVariantMap{{"type", QStringList{"expense"}}, {"startDate", "2020-01-01T00:00:00.000"},
                                       {"search", "luz"}});
        QTRY_COMPARE(m_gw.requestsTo("finance/v1/transaction/reports").size(), asked + 1);
        const Json body = Json::parse(m_gw.lastRequest().body);
        QCOMPARE(body.at("type").dump(), std::string(R"(["expense"])"));
        QCOMPARE(body.at("search").get<std::string>(), std::string("luz"));
        QVERIFY(body.at("status").is_null());  // replaced as a whole by the screen's map
        QCOMPARE(body.at("startDate").get<std::string>(), reportsUtcMidnight(2026, 12, 1));  // the period is the page's
        // The filter screen is handed the page's own period in local form, not the 2020 date it
        // answered with.
        QCOMPARE(page.filterValues().value("startDate").toString(), QStringLiteral("2026-12-01T00:00:00.000"));
    }

    // The page leaves after the dialog only from its own route; as a destination of the finance
    // home (on its route or as a tab of the church home) the user stays where they are.
    void aFailedReportLeavesOnlyItsOwnRoute_data() {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("leaves");
        QTest::newRow("own route") << "/igreja/ibe-001/manager/finance/reports" << 1;
        QTest::newRow("finance home") << "/igreja/ibe-001/manager/finance" << 0;
        QTest::newRow("church home tab") << "/igreja/ibe-001" << 0;
    }
    void aFailedReportLeavesOnlyItsOwnRoute() {
        QFETCH(QString, opened);
        QFETCH(int, leaves);
        routers::Router* router = routers::Router::instance();
        // The router and KitState are shared by the whole process, so the test starts from an
        // empty stack and without a redirect that could change the opened location.
        router->reset();
        router->setGlobalRedirect({});
        router->go(opened);
        // The page must start with the opened location already in place, so the test waits for the
        // router to hold it.
        QTRY_COMPARE(router->stack().size(), 1);
        presenter::KitState::instance()->setCanGoBack(true);
        m_gw.reply("POST", "finance/v1/transaction/reports", GatewayReply::failure("Relatório indisponível"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        ReportsFinanceHomePageState page;
        page.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Erro"));
        QCOMPARE(dialogs.first().at(1).toString(), QStringLiteral("Relatório indisponível"));
        // Nothing may navigate while the dialog is still open; leaving belongs to its closing.
        QCOMPARE(back.count() + home.count(), 0);
        // The fourth argument of the signal identifies the dialog, and handing it back stands in
        // for the user closing it.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.first().at(3).toInt());
        // Going back and navigating elsewhere both count as leaving, so the test does not depend
        // on which of the two the page picks.
        QCOMPARE(back.count() + home.count(), leaves);
        router->reset();
    }

    void statementBandAndPercentage_data() {
        QTest::addColumn<qint64>("result");
        QTest::addColumn<qint64>("income");
        QTest::addColumn<QString>("band");
        // The percentage is the result over the income: 12500 of 100000 is 12.5%. A result of 0 is
        // worded as a surplus.
        QTest::newRow("surplus") << qint64(12500) << qint64(100000) << "Superávit: " + reportsMoney(12500) + " (12.5%)";
        QTest::newRow("zero result") << qint64(0) << qint64(250000) << "Superávit: " + reportsMoney(0) + " (0.0%)";
        // Without income there is nothing to divide by, so the percentage reads 0.0%. The amount
        // is shown without its minus sign, since the word for deficit already tells the direction.
        QTest::newRow("deficit without income") << qint64(-93990) << qint64(0) << "Déficit: " + reportsMoney(93990) + " (0.0%)";
        QTest::newRow("deficit") << qint64(-50000) << qint64(200000) << "Déficit: " + reportsMoney(50000) + " (25.0%)";
    }
    void statementBandAndPercentage() {
        QFETCH(qint64, result);
        QFETCH(qint64, income);
        QFETCH(QString, band);
        QCOMPARE(resultBandText(result, income), band);
    }

    void statementFiltersAndEmptyReply() {
        // The replies are handed out in order: the first load gets a filled statement and the load
        // after the filters gets the empty one.
        m_gw.replySequence("POST", "finance/v1/transaction/surplus-deficit",
                           {m_fixtures.reply("finance/v1/transaction/surplus-deficit", "", "POST"),
                            m_fixtures.reply("finance/v1/transaction/surplus-deficit", "empty", "POST")});
        FinancialResultsPageState page;
        page.setToday(QDate(2026, 12, 9));
        page.initState();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(page.accountsText(), QStringLiteral("Conta bancária (Todas)"));
        QCOMPARE(page.costCentersText(), QStringLiteral("Centro de custo (Todos)"));
        QCOMPARE(page.periodText(), QStringLiteral("01/12/2026 - 31/12/2026"));
        QVERIFY(!page.empty());
        QCOMPARE(page.hiddenFilterFields().size(), 10);
        page.answerFilters(QVariantMap{{"accounts", QStringList{"acc-1", "acc-2"}}, {"costCenters", QStringList{}}});
        // The first statement was not empty, so reaching empty shows that the second reply has
        // been taken in, and the body read below is the filtered request.
        QTRY_VERIFY(page.empty());
        QCOMPARE(page.accountsText(), QStringLiteral("Conta bancária (2)"));
        QCOMPARE(page.filterValues().value("accounts").toStringList(), (QStringList{"acc-1", "acc-2"}));
        const Json body = Json::parse(m_gw.lastRequest().body);
        QCOMPARE(body.at("accounts").dump(), std::string(R"(["acc-1","acc-2"])"));
        // The answer to the filters held no dates, and the period set by setToday is still the one
        // sent.
        QCOMPARE(body.at("endDate").get<std::string>(), reportsUtcMidnight(2026, 12, 31));
        // Folding the incomes must leave the expenses open, as the two flags are separate.
        page.setIncomesExpanded(false);
        QVERIFY(!page.incomesExpanded() && page.expensesExpanded());
    }

    void aSupersededStatementIsDropped() {
        m_gw.replySequence("POST", "finance/v1/transaction/surplus-deficit",
                           {GatewayReply::delayed(m_fixtures.reply("finance/v1/transaction/surplus-deficit", "zero-income", "POST"), 500),
                            m_fixtures.reply("finance/v1/transaction/surplus-deficit", "", "POST")});
        FinancialResultsPageState page;
        page.initState();
        // Replies go out by arrival, so the first request has to reach the gateway before the
        // second is made; otherwise the slow reply could go to the wrong one.
        QTRY_COMPARE(m_gw.requestsTo("finance/v1/transaction/surplus-deficit").size(), size_t(1));
        page.choosePeriod(QDate(2026, 11, 1), QDate(2026, 11, 30));
        QTRY_VERIFY(page.loaded());
        // The wait is longer than the 500 ms delay, so the older statement has had time to arrive
        // when the figures are checked.
        QTest::qWait(700);
        QVERIFY(!page.deficit());
        // This income belongs to the second reply, so it shows that the late one did not overwrite
        // the statement.
        QCOMPARE(page.statement()->totalIncome, qint64(560000));
    }
};

VELMAR_TEST_MAIN(TestReportsFinanceHome)
#include "tst_reports_finance_home.moc"
