/*
 * Checks the finance overview from its pure calculations up to the page that fetches and shows
 * them. The first tests feed hand-built months into the functions for ratios, phrases, chart
 * bounds and tooltips, where the accounting view decides which pair of figures is read. The later
 * ones run the page state against a scripted gateway: initState posts for the current month, the
 * reply fills view() and chart(), and setRegime recomputes both from the data already held. They
 * also cover a late reply, a failed fetch and the stored favourite.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "dashboard/features/finance/cash_flow_chart.h"
#include "dashboard/features/finance/dashboard_finance_page_state.h"
#include "dashboard/features/finance/tutorial_metric_finance_page_state.h"

#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/utils/qz_format.h"
#include "tests/support/sample_service.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;

namespace {
// Gives all three accounting views the same figures, so picking the wrong view goes unseen unless
// a test changes one field afterwards.
CashFlowMonth overviewMonth(qint64 month, qint64 income, qint64 expense, qint64 balance, qint64 cumulative) {
    CashFlowMonth m;
    m.year = 2026;
    m.month = month;
    m.income = m.cashInflow = m.accountsReceivable = income;
    m.expense = m.cashOutflow = m.accountsPayable = expense;
    m.balance = m.cashflow = m.projectedBalance = balance;
    m.cumulativeBalance = m.cumulativeCashflow = m.cumulativeProjectedBalance = cumulative;
    return m;
}
}  // namespace

// The overview's figures, the annual chart's bounds and stops, the views and the page's fetch.
class TestDashboardFinancePage : public test::FinanceTestCase {
    Q_OBJECT
private slots:
    // The assistant box names the agent the deployment sets, not a fixed one.
    void theAssistantAgentIsTheDeploymentsSetting() {
        qputenv("VELMAR_AGENT_TOBIN", "financeiro-teste");
        // The page is built while the variable is set, and the value is copied out before it is
        // removed.
        const QString agent = DashboardFinancePageState().property("assistantAgent").toString();
        // Cleared before the comparison, because a failing QCOMPARE returns at once and would
        // leave the variable set for the tests that follow.
        qunsetenv("VELMAR_AGENT_TOBIN");
        QCOMPARE(agent, QStringLiteral("financeiro-teste"));
    }

    void monthResultPerView_data() {
        QTest::addColumn<int>("regime");
        QTest::addColumn<qint64>("in");
        QTest::addColumn<qint64>("out");
        QTest::addColumn<qint64>("result");
        QTest::addColumn<bool>("surplus");
        QTest::addColumn<double>("inRatio");
        QTest::addColumn<QString>("inLabel");
        // The ratio is the share of the total movement: 30000 / (30000 + 10000) = 0.75.
        QTest::newRow("cash flow") << 0 << qint64(30000) << qint64(10000) << qint64(20000) << true << 0.75
                                   << "Entradas Realizadas";
        QTest::newRow("accrual, deficit") << 1 << qint64(10000) << qint64(30000) << qint64(-20000) << false << 0.25
                                          << "Entradas Registradas";
        // With no movement the share would be 0 / 0, so both bars get a fixed 0.01. A result of
        // exactly zero counts as a surplus.
        QTest::newRow("both zero: a surplus at 1 %") << 2 << qint64(0) << qint64(0) << qint64(0) << true << 0.01
                                                     << "Entradas a Receber";
        // The sign is dropped before the arithmetic: the result is 10000 - 30000 = -20000 and the
        // ratio 10000 / 40000 = 0.25.
        QTest::newRow("negative out-figure counts by magnitude") << 0 << qint64(10000) << qint64(-30000) << qint64(-20000)
                                                                 << false << 0.25 << "Entradas Realizadas";
    }
    void monthResultPerView() {
        QFETCH(int, regime);
        QFETCH(qint64, in);
        QFETCH(qint64, out);
        QFETCH(qint64, result);
        QFETCH(bool, surplus);
        QFETCH(double, inRatio);
        QFETCH(QString, inLabel);
        MonthlyResult m;
        // Only the view's own pair is set, so a wrong pick shows as zeros.
        if (regime == 0) { m.cashInflow = in; m.cashOutflow = out; }
        if (regime == 1) { m.income = in; m.expense = out; }
        if (regime == 2) { m.accountsReceivable = in; m.accountsPayable = out; }
        const MonthResultFigures f = monthResultOf(m, regimeAt(regime));
        QCOMPARE(f.result, result);
        QCOMPARE(f.surplus, surplus);
        QCOMPARE(f.expenseShown, out);  // shown with the sign it came with
        QCOMPARE(f.incomeRatio, inRatio);
        // The two shares add up to 1 except in the both-zero case, where each is 0.01.
        QCOMPARE(f.expenseRatio, in == 0 && out == 0 ? 0.01 : 1.0 - inRatio);
        QCOMPARE(f.incomeLabel, inLabel);
    }

    void comparisonsOfAvailableProjectedAndSixMonths_data() {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("other");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("six");
        QTest::addColumn<QString>("tone");
        QTest::newRow("more ahead") << qint64(100) << qint64(200) << "success" << "entrará mais dinheiro do que sairá"
                                    << "ganhar dinheiro" << "um aumento" << "success";
        QTest::newRow("less ahead") << qint64(200) << qint64(-100) << "error" << "sairá mais dinheiro do que entrará"
                                    << "perder dinheiro" << "uma queda" << "error";
        // Equal figures are where the tones part: the pill turns to "warning" while the sentences
        // use "primary". That is why the table has a column for each.
        QTest::newRow("equal") << qint64(150) << qint64(150) << "warning" << "permanecerá estável (sem variação)"
                               << "manter o mesmo saldo" << "nenhuma variação" << "primary";
    }
    void comparisonsOfAvailableProjectedAndSixMonths() {
        QFETCH(qint64, a);
        QFETCH(qint64, other);
        QFETCH(QString, pill);
        QFETCH(QString, month);
        QFETCH(QString, outcome);
        QFETCH(QString, six);
        QFETCH(QString, tone);
        // The first argument is the present figure and the second the one ahead, so 100 against
        // 200 reads as a gain. Swapping them would turn every unequal case around.
        QCOMPARE(projectedTone(a, other), pill);
        QCOMPARE(monthPhrase(a, other).text, month);
        QCOMPARE(outcomePhrase(a, other).text, outcome);
        QCOMPARE(sixMonthPhrase(a, other).text, six);
        QCOMPARE(monthPhrase(a, other).tone, tone);
        QCOMPARE(sixMonthPhrase(a, other).tone, tone);
        // Depends on the sign of that one figure and not on the comparison: -100 is an error
        // whatever is available today.
        QCOMPARE(amountTone(other), other < 0 ? QStringLiteral("error") : QStringLiteral("success"));
    }

    void chartBoundsFollowTheViewExceptTheBottom() {
        QList<CashFlowMonth> months{overviewMonth(11, 50000, 20000, 30000, 100000), overviewMonth(12, 10000, 80000, -70000, 30000)};
        months[0].cashInflow = 90000;  // only the cash-flow view sees this
        // top: max(line + above, line + net) x 1.2; bottom from expense and balance alone.
        QCOMPARE(cashFlowMaxY(months, RegimeContabil::efetivado), (100000.0 + 50000) * 1.2);
        // The raised inflow lifts the peak to 190000, and the top to 228000.
        QCOMPARE(cashFlowMaxY(months, RegimeContabil::fluxoCaixa), (100000.0 + 90000) * 1.2);
        // The bottom takes no view as a parameter. The expense of 80000 is larger than the loss of
        // 70000, so the axis ends at -96000.
        QCOMPARE(cashFlowMinY(months), -1.2 * 80000);
        months[1].balance = -120000;
        // Now the loss outweighs the expense and sets the bottom, at -144000.
        QCOMPARE(cashFlowMinY(months), -1.2 * 120000);
        // Every upper figure negative: the bound is applied as computed, below zero.
        const QList<CashFlowMonth> low{overviewMonth(1, 0, 500, -500, -1000)};
        // The candidates are -1000 + 0 and -1000 - 500; the larger, -1000, gives -1200. A maximum
        // that started from zero would return 0 here.
        QCOMPARE(cashFlowMaxY(low, RegimeContabil::efetivado), -1000.0 * 1.2);
    }

    void chartStopsAndEmptySeries() {
        const QVariantMap two = cashFlowChart({overviewMonth(11, 1, 0, 10, 0), overviewMonth(12, 0, 1, -10, 0)},
                                              RegimeContabil::fluxoCaixa);
        const QVariantList stops = two.value("stops").toList();
        // One stop per month, coloured by the sign of its balance: 10 is positive and -10 is not.
        // Positions run up to 1.0 for the last month.
        QCOMPARE(stops.size(), 2);
        QCOMPARE(stops.at(0).toMap().value("positive").toBool(), true);
        QCOMPARE(stops.at(1).toMap().value("positive").toBool(), false);  // red even in the cash-flow view
        QCOMPARE(stops.at(1).toMap().value("at").toDouble(), 1.0);
        // One month: two green stops whatever its balance.
        const QVariantList one = cashFlowChart({overviewMonth(12, 0, 1, -10, 0)}, RegimeContabil::fluxoCaixa).value("stops").toList();
        QCOMPARE(one.size(), 2);
        QVERIFY(one.at(0).toMap().value("positive").toBool() && one.at(1).toMap().value("positive").toBool());
        // An empty series is flagged and carries neither stops nor months, but the title is still
        // built from the view.
        const QVariantMap none = cashFlowChart({}, RegimeContabil::projecoes);
        QCOMPARE(none.value("empty").toBool(), true);
        QVERIFY(none.value("stops").toList().isEmpty() && none.value("months").toList().isEmpty());
        QCOMPARE(none.value("title").toString(), QStringLiteral("Análise Anual (Projeções)"));
    }

    void tooltipNamesTheMonthAndShowsAmountsInFull() {
        CashFlowMonth m = overviewMonth(3, 120000, 45000, 75000, 300000);
        const QString text = cashFlowTooltip(m, RegimeContabil::projecoes);
        // Expected amounts go through the same formatter and arguments as the tooltip, so the test
        // pins the lines and their order rather than the currency format.
        const auto full = [](qint64 cents) { return QzFormat::toRealCurrency(cents, false, true); };
        QCOMPARE(text.split('\n'), (QStringList{"Mar/2026", "", "A receber: " + full(120000), "A pagar: " + full(45000),
                                                "Resultado: " + full(75000), "", "Acumulado: " + full(300000)}));
        // A month outside the calendar gives an empty abbreviation.
        QCOMPARE(monthAbbreviation(13), QString());
    }

    void viewsAndTutorialTexts() {
        QCOMPARE(regimeText(RegimeContabil::projecoes), QStringLiteral("RegimeContabil.projecoes"));
        QStringList labels;
        for (const QVariant& v : regimeChoices()) labels << v.toMap().value("label").toString();
        // The order matters: a view's position in this list is the index that setRegime and
        // regimeAt take, so 2 means "Projeções".
        QCOMPARE(labels, (QStringList{"Fluxo de Caixa", "Competência", "Projeções"}));
        TutorialMetricFinancePageState tutorial;
        tutorial.setRegime(2);
        QCOMPARE(tutorial.title(), QStringLiteral("Planejando o futuro com Projeções Financeiras"));
        // Paragraphs are separated by blank lines, and the text for this view has four.
        QCOMPARE(tutorial.explanation().split(QStringLiteral("\n\n")).size(), 4);
        tutorial.setRegime(7);  // no such view: ignored
        QCOMPARE(tutorial.regime(), 2);
    }

    void asksForTheCurrentMonthAndBuildsTheView() {
        m_gw.reply("POST", "finance/v1/dashboard", m_fixtures.reply("finance/v1/dashboard", "", "POST"));
        DashboardFinancePageState page;
        page.initState();
        QTRY_VERIFY(page.loaded());
        QVERIFY(!page.loading());
        const Json body = Json::parse(m_gw.lastRequest().body);
        // Comparing the whole dump, not single fields, also catches anything extra in the body.
        QCOMPARE(body.dump(), Json({{"year", QDate::currentDate().year()}, {"month", QDate::currentDate().month()},
                                    {"church", "ibe-001"}}).dump());
        // Held by value, so it still has the figures from before the view changes and can be
        // compared with the new ones below.
        const QVariantMap view = page.view();
        QCOMPARE(view.value("generalBalance").toDouble(), 4807040.0);
        QCOMPARE(view.value("chips").toList().at(0).toMap().value("prefix").toString(), QStringLiteral("Superávit de "));
        QCOMPARE(view.value("accounts").toList().isEmpty(), false);
        QVERIFY(view.value("sentences").toMap().value("hasSixMonths").toBool());
        // Another view changes the month card and the chart, not the header; nothing is fetched.
        const size_t asked = m_gw.requestCount();
        page.setRegime(2);
        QCOMPARE(page.view().value("month").toMap().value("incomeLabel").toString(), QStringLiteral("Entradas a Receber"));
        QCOMPARE(page.chart().value("title").toString(), QStringLiteral("Análise Anual (Projeções)"));
        QCOMPARE(page.view().value("generalBalance"), view.value("generalBalance"));
        QCOMPARE(m_gw.requestCount(), asked);
        // The second argument hides the amount: the mask has a fixed length and gives away nothing
        // about the figure.
        QCOMPARE(page.money(4807040, true), QStringLiteral("••••"));
    }

    // Each row names a recorded reply. The flags are independent: a record may lack the monthly
    // series and still list accounts, or the reverse.
    void recordsWithoutSeriesOrAccounts_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("sixMonths");
        QTest::addColumn<bool>("accounts");
        QTest::newRow("empty series") << "empty-series" << false << true;
        QTest::newRow("no accounts") << "no-accounts" << true << false;
        QTest::newRow("deficit") << "deficit" << true << true;
    }
    void recordsWithoutSeriesOrAccounts() {
        QFETCH(QString, fixture);
        QFETCH(bool, sixMonths);
        QFETCH(bool, accounts);
        m_gw.reply("POST", "finance/v1/dashboard", m_fixtures.reply("finance/v1/dashboard", fixture.toStdString(), "POST"));
        DashboardFinancePageState page;
        page.initState();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(page.view().value("sentences").toMap().value("hasSixMonths").toBool(), sixMonths);
        // The six-month sentence and the chart depend on the same series, so one is absent exactly
        // when the other is empty.
        QCOMPARE(page.chart().value("empty").toBool(), !sixMonths);
        QCOMPARE(!page.view().value("accounts").toList().isEmpty(), accounts);
        // The two other records are checked for their missing parts alone; the wording and tone of
        // a loss are asserted for this one.
        if (fixture == QLatin1String("deficit")) {
            QCOMPARE(page.view().value("chips").toList().at(0).toMap().value("prefix").toString(), QStringLiteral("Déficit de "));
            QCOMPARE(page.view().value("projectedTone").toString(), QStringLiteral("error"));
        }
    }

    void aSupersededReplyIsDropped() {
        // The first fetch answers late with another record; the page keeps the newer one.
        m_gw.replySequence("POST", "finance/v1/dashboard",
                           {GatewayReply::delayed(m_fixtures.reply("finance/v1/dashboard", "deficit", "POST"), 500),
                            m_fixtures.reply("finance/v1/dashboard", "", "POST")});
        DashboardFinancePageState page;
        page.initState();
        // The first request must be out before the second starts, because replies are handed out
        // in sequence and the delayed one has to belong to the older fetch.
        QTRY_COMPARE(m_gw.requestsTo("finance/v1/dashboard").size(), size_t(1));
        page.callApi();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(page.view().value("generalBalance").toDouble(), 4807040.0);
        // The newer reply ends the loading state even though the older request is still pending.
        QVERIFY(!page.loading());
        // Longer than the 500 ms delay, so the old reply has arrived by the time the balance is
        // read again. Without the pause the test would pass before the case it covers had
        // happened.
        QTest::qWait(700);
        QCOMPARE(page.view().value("generalBalance").toDouble(), 4807040.0);
        QVERIFY(!page.loading());
    }

    void aFailedFetchKeepsThePlaceholderUntilTheDialogCloses() {
        m_gw.reply("POST", "finance/v1/dashboard", GatewayReply::failure("Serviço indisponível"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        DashboardFinancePageState page;
        page.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Erro"));
        QCOMPARE(dialogs.first().at(1).toString(), QStringLiteral("Serviço indisponível"));
        QVERIFY(!page.loaded());
        // Not loaded, yet still loading: a failure by itself does not end the placeholder.
        QVERIFY(page.loading());
        // The signal's fourth argument identifies the dialog; handing it back reports that dialog
        // as closed, and the page then leaves its loading state within the call.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.first().at(3).toInt());
        QVERIFY(!page.loading());
    }

    void thePinFlipsAndIsKeptPerChurch() {
        m_gw.reply("POST", "finance/v1/dashboard", m_fixtures.reply("finance/v1/dashboard", "", "POST"));
        DashboardFinancePageState page;
        page.initState();
        QTRY_VERIFY(page.loaded());
        // Read rather than assumed, since the stored value may already be set either way.
        const bool before = page.favorite();
        page.toggleFavorite();
        // Polled, as the flag need not have changed when the call returns.
        QTRY_COMPARE(page.favorite(), !before);
        // A second page shares no state with the first object, so seeing the flipped value there
        // shows that it was stored.
        DashboardFinancePageState again;
        again.initState();
        QTRY_COMPARE(again.favorite(), !before);
        // Flips it back, which tests the other direction and leaves the store as it was found.
        again.toggleFavorite();
        QTRY_COMPARE(again.favorite(), before);
    }
};

VELMAR_TEST_MAIN(TestDashboardFinancePage)
#include "tst_dashboard_finance_page.moc"
