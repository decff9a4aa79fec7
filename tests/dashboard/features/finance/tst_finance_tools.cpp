/*
 * Exercises the finance tools controllers against a scripted gateway, comparing the requests they
 * send and the text and state they expose afterwards. A test registers its replies on m_gw before
 * the controller asks, starts the controller, and then waits with the QTRY macros, because the
 * answers come back through the event loop. Failures are observed through the shared ErrorSink and
 * page closings through a RecordingNavigator. The month, grouping and balance helpers are called
 * directly with plain values, and amounts are whole cents.
 */
#include "tests/support/test_support.h"
#include "tests/support/recording_navigator.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "dashboard/features/finance/finance_tools_controllers.h"
#include "core/features/apis/finance_api.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/utils/qz_format.h"
#include "tests/support/sample_service.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// The balance is taken as given and not worked out from debit and credit, so a caller that checks
// a subtotal has to pass a matching one, such as -100 for a debit of 100.
TrialBalanceFinanceEntity toolsLine(const QString& name, const QString& classification, qint64 debit, qint64 credit,
                                    qint64 balance) {
    return {name, classification, std::nullopt, std::nullopt, debit, credit, balance};
}
// The final balance is credit minus debit, so a line with debit 500 and credit 0 carries -500.
Json toolsLineJson(const std::string& name, const std::string& classification, int debit, int credit) {
    return Json{{"name", name}, {"classification", classification}, {"debit", debit}, {"credit", credit},
                {"finalBalance", credit - debit}};
}
}  // namespace

// The tools menu's pages: the recalculation and the trial balance.
class TestFinanceTools : public test::FinanceTestCase {
    Q_OBJECT
private slots:
    // One controller goes through three answers: a failure, false, and true. The dialog spy is not
    // cleared between them, so the expected count climbs from 1 to 2, and the page may close only
    // on the last.
    void recalculationClosesOnlyWithTrue() {
        TransactionRecalculationController c;
        test::RecordingNavigator nav;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        m_gw.reply("GET", "finance/v1/transaction/recalculate", GatewayReply::failure("Recálculo em andamento"));
        c.recalculate();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(1).toString(), QStringLiteral("Recálculo em andamento"));
        QVERIFY(nav.calls.isEmpty());
        // A false answer did not recalculate: a failure, and the page stays.
        m_gw.reply("GET", "finance/v1/transaction/recalculate", GatewayReply::envelope(false));
        c.recalculate();
        QTRY_COMPARE(dialogs.count(), 2);
        QCOMPARE(dialogs.last().at(1).toString(), FinanceApi::recalculationRefusedText());
        QVERIFY(nav.calls.isEmpty());
        m_gw.reply("GET", "finance/v1/transaction/recalculate", GatewayReply::envelope(true));
        c.recalculate();
        QTRY_COMPARE(nav.calls, QStringList{"pop"});
        // The page closes with true as its result, so the opener can tell a finished recalculation
        // from a plain return.
        QCOMPARE(nav.records, QList<QVariant>{QVariant(true)});
        QCOMPARE(m_gw.lastRequest().param("church"), std::string("ibe-001"));
        QCOMPARE(MoreFinancePageState::locationOf("/manager/finance/snapshot"),
                 QStringLiteral("/igreja/ibe-001/manager/finance/snapshot"));
    }

    void periodIsTheMonthByTheCalendar_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("mid March") << QDate(2026, 3, 15) << QDate(2026, 3, 1) << QDate(2026, 3, 31);
        QTest::newRow("December") << QDate(2026, 12, 31) << QDate(2026, 12, 1) << QDate(2026, 12, 31);
        QTest::newRow("leap February") << QDate(2028, 2, 3) << QDate(2028, 2, 1) << QDate(2028, 2, 29);
        QTest::newRow("plain February") << QDate(2027, 2, 28) << QDate(2027, 2, 1) << QDate(2027, 2, 28);
    }
    void periodIsTheMonthByTheCalendar() {
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QCOMPARE(monthPeriodOf(today), std::pair(first, last));
        const QString sent = utcMidnightOf(first);
        QVERIFY(sent.endsWith(QLatin1String(".000Z")));
        // The text is read back into local time, so the check holds in whatever time zone the
        // machine uses; at UTC-3 the first of March is sent as 03:00 UTC.
        QCOMPARE(QDateTime::fromString(sent, Qt::ISODateWithMs).toLocalTime(), QDateTime(first, QTime(0, 0)));
    }

    void groupsSubtotalsAndBalance() {
        // A second line of class A comes after the B line, so lines must be grouped by
        // classification and not by neighbourhood. Group A then adds up to debit 100, credit 49
        // and balance -100 + 49 = -51.
        const QList<TrialBalanceFinanceEntity> lines{toolsLine("x", "A", 100, 0, -100), toolsLine("y", "B", 0, 50, 50),
                                                      toolsLine("z", "A", 0, 49, 49)};
        const QList<TrialBalanceGroup> groups = groupTrialBalance(lines);
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups[0].classification, QStringLiteral("A"));
        QCOMPARE(groups[0].lines.size(), 2);
        QCOMPARE(groups[0].lines[1].name, QStringLiteral("z"));
        QCOMPARE(groups[0].subtotal.debit, 100);
        QCOMPARE(groups[0].subtotal.credit, 49);
        QCOMPARE(groups[0].subtotal.balance, -51);
        QVERIFY(!isBalanced(lines));  // one cent apart
        QVERIFY(isBalanced({toolsLine("a", "", 150000, 0, 0), toolsLine("b", "", 0, 150000, 0)}));
        // With no lines both sides are 0, which counts as balanced.
        QVERIFY(isBalanced({}));
    }

    void selectionsGoAsNullUntilChosenAndBothComeBack() {
        m_gw.reply("POST", "finance/v1/transaction/trial-balance", m_fixtures.reply("finance/v1/transaction/trial-balance", {}, "POST"));
        FinancialSnapshotController c;
        c.setPeriod(QDate(2026, 3, 1), QDate(2026, 3, 31));
        c.initState();
        QTRY_VERIFY(c.loaded());
        Json sent = m_gw.lastRequest().json();
        // A selection nobody has answered goes as null. After the filter answer below, an empty
        // choice goes as an empty array, though its label still reads as all.
        QVERIFY(sent["accounts"].is_null());
        QVERIFY(sent["costCenters"].is_null());
        QVERIFY(sent["church"] == "ibe-001");
        QCOMPARE(c.accountsText(), QStringLiteral("Conta bancária (Todas)"));
        QCOMPARE(c.periodText(), QStringLiteral("01/03/2026 - 31/03/2026"));
        QVERIFY(!c.balanced());  // the sample's debits and credits differ

        c.answerFilters(QVariantMap{{"accounts", QStringList{"acc-1", "acc-2"}}, {"costCenters", QStringList{}}});
        // Two requests in total means setPeriod and initState together sent one, and the answer to
        // the filters sent the other.
        QTRY_COMPARE(m_gw.requestsTo("finance/v1/transaction/trial-balance").size(), size_t(2));
        sent = m_gw.lastRequest().json();
        QVERIFY(sent["accounts"] == Json::array({"acc-1", "acc-2"}));
        QVERIFY(sent["costCenters"] == Json::array());
        QCOMPARE(c.accountsText(), QStringLiteral("Conta bancária (2)"));
        QCOMPARE(c.costCentersText(), QStringLiteral("Centro de custo (Todos)"));
        QCOMPARE(c.filterValues().value("accounts").toStringList(), (QStringList{"acc-1", "acc-2"}));
        QVERIFY(c.filterValues().contains("costCenters"));
        QVERIFY(!c.hiddenFilterFields().contains("accounts"));
        QVERIFY(!c.hiddenFilterFields().contains("costCenters"));
    }

    void groupsToggleAndKeepTheirStateAcrossLoads() {
        m_gw.reply("POST", "finance/v1/transaction/trial-balance",
                   GatewayReply::envelope(Json::array({toolsLineJson("Dízimos", "Receitas", 0, 500),
                                                       toolsLineJson("Aluguel", "Despesas", 500, 0)})));
        FinancialSnapshotController c;
        c.initState();
        QTRY_VERIFY(c.loaded());
        QVERIFY(c.balanced());
        QCOMPARE(c.rows().size(), 3);  // two collapsed groups and the total
        // Receitas holds one line, so opening it adds one row to the 3: two group rows, that line
        // and the total.
        c.toggleGroup("Receitas");
        QCOMPARE(c.rows().size(), 4);
        c.choosePeriod(QDate(2026, 1, 1), QDate(2026, 1, 31));
        QTRY_COMPARE(m_gw.requestsTo("finance/v1/transaction/trial-balance").size(), size_t(2));
        QCOMPARE(c.rows().size(), 4);
        const QVariantMap total = c.rows().last().toMap();
        QCOMPARE(total.value("name").toString(), QStringLiteral("TOTAL GERAL"));
        QCOMPARE(total.value("balance").toString(), QzFormat::toRealCurrency(0, false, true));  // debits minus credits
        // The Receitas group shows credit minus debit, 500 - 0, as its line came in finalBalance.
        QCOMPARE(c.rows().first().toMap().value("balance").toString(), QzFormat::toRealCurrency(500, false, true));
        c.toggleGroup("Receitas");
        QCOMPARE(c.rows().size(), 3);
    }

    void aNewerLoadWinsAndAnEmptyReplyIsNoFailure() {
        // Answered by what each request asks: the two requests may reach the server in either order.
        m_gw.on("POST", "finance/v1/transaction/trial-balance", [](const GatewayRequest& r) {
            if (r.body.find("acc-1") != std::string::npos) return GatewayReply::envelope(Json::array());
            return GatewayReply::delayed(GatewayReply::envelope(Json::array({toolsLineJson("Velha", "A", 1, 0)})), 400);
        });
        FinancialSnapshotController c;
        c.initState();
        // No wait separates this from initState, so the second load starts while the first is
        // still unanswered.
        c.answerFilters(QVariantMap{{"accounts", QStringList{"acc-1"}}});
        QTRY_VERIFY(c.loaded());
        QVERIFY(c.empty());
        // The wait outlasts the 400 ms delay of the older reply, so that reply has had time to
        // arrive before the state is checked again.
        QTest::qWait(500);
        QVERIFY(c.empty());  // the older reply came last and was dropped
    }

    void aFailedLoadShowsErro() {
        m_gw.reply("POST", "finance/v1/transaction/trial-balance", GatewayReply::failure("Período inválido"));
        FinancialSnapshotController c;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        c.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Erro"));
        // A failed load leaves loaded false, unlike an empty reply, which counts as loaded.
        QVERIFY(!c.loaded());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its .moc has to be included after it.
VELMAR_TEST_MAIN(TestFinanceTools)
#include "tst_finance_tools.moc"
