/*
 * Runs the by-account transactions controller against a stubbed gateway that answers the
 * transaction list request, and checks both what it sends and what its models then show. In each
 * controller test the stub comes first, then the record with the account, then initState, and
 * assertions wait for the loaded flag. Edits go through a recording navigator whose queued answers
 * stand in for the result of the edit page. Two row numberings meet here: shown() is the list
 * filtered by the chip, while transactions()->model() holds all loaded rows.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "dashboard/features/finance/transactions_by_account_controller.h"
#include "tests/support/recording_navigator.h"
#include "tests/support/sample_service.h"

#include <QAbstractItemModelTester>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// The number n drives both the id and the amount, so a row can be recognised by either: n = 2
// gives tx-2 with amount 1002.
Json byAccountTransaction(int n, const std::string& type) {
    return Json{{"_id", "tx-" + std::to_string(n)}, {"type", type}, {"status", "open"}, {"amount", 1000 + n},
                {"dueDate", "2026-12-10T03:00:00.000Z"}, {"competenceDate", "2026-12-01T03:00:00.000Z"},
                {"account", {{"_id", "acc-1"}, {"nickname", "Conta principal"}}}};
}
// A full first page of 75: expenses and one transfer, with a second page to come.
GatewayReply byAccountPage(const GatewayRequest& r) {
    // Rows are numbered from the requested skip, so pages never repeat an id: skip 0 yields tx-0
    // to tx-74 and skip 75 yields tx-75 to tx-149, which agrees with the total of 150 over 2
    // pages. The transfer is item 0, hence only on the first page.
    const int skip = r.json()["skip"].get<int>();
    Json items = Json::array();
    for (int i = skip; i < skip + 75; ++i) items.push_back(byAccountTransaction(i, i == 0 ? "transfer" : "expense"));
    return GatewayReply::envelope(Json{{"items", items}, {"totalCount", 150}, {"totalPages", 2}});
}
}  // namespace

// One account's transactions: its own account always asked for, the chips over the loaded
// pages, and a saved transaction put in place by its id.
class TestTransactionsByAccount : public test::FinanceTestCase {
    Q_OBJECT
private slots:
    void theAccountReplacesTheChosenAccounts() {
        // The pure function first: the two chosen accounts give way to the page's one, and the
        // unrelated search key passes through unchanged.
        QCOMPARE(filtersForAccount({{"accounts", QStringList{"acc-9", "acc-8"}}, {"search", "luz"}}, "acc-1"),
                 (QVariantMap{{"accounts", QStringList{"acc-1"}}, {"search", "luz"}}));

        m_gw.on("POST", "finance/v1/transaction/list", byAccountPage);
        TransactionsByAccountController c;
        c.setRecord(QVariant::fromValue(AccountFinanceEntity::fromMap(Json{{"_id", "acc-1"}, {"nickname", "Conta principal"}})));
        c.initState();
        QTRY_VERIFY(c.loaded());
        QVERIFY(m_gw.lastRequest().json()["accounts"] == Json::array({"acc-1"}));
        // With no filter chosen yet, the request still names these three statuses.
        QVERIFY(m_gw.lastRequest().json()["status"] == Json::array({"open", "paid", "overdue"}));

        // The answer names another account on purpose. It triggers a second request from skip 0,
        // yet that request must still carry acc-1.
        c.answerFilters(QVariantMap{{"accounts", QStringList{"acc-9"}}, {"type", QStringList{"expense"}}});
        QTRY_COMPARE(m_gw.requestsTo("finance/v1/transaction/list").size(), size_t(2));
        const Json sent = m_gw.lastRequest().json();
        QVERIFY(sent["accounts"] == Json::array({"acc-1"}));
        QVERIFY(sent["skip"] == 0);
        // The screen gets its own choice back next time.
        QCOMPARE(c.filters().value("accounts").toStringList(), QStringList{"acc-9"});
        c.answerFilters(QVariant());  // dismissed
        // A request would leave asynchronously, so the event loop gets time to run; counting at
        // once could miss one sent late.
        QTest::qWait(20);
        QCOMPARE(m_gw.requestsTo("finance/v1/transaction/list").size(), size_t(2));
    }

    void chipsFilterTheLoadedPagesOnly() {
        m_gw.on("POST", "finance/v1/transaction/list", byAccountPage);
        TransactionsByAccountController c;
        c.setRecord(QVariant::fromValue(AccountFinanceEntity::fromMap(Json{{"_id", "acc-1"}})));
        // Watches the filtered model while pages load and chips change, and fails the test if its
        // signals and row counts disagree.
        QAbstractItemModelTester tester(c.shown());
        c.initState();
        QTRY_VERIFY(c.loaded());
        QCOMPARE(c.shown()->count(), 75);
        c.setSelectedFilter("Receitas");
        QCOMPARE(c.shown()->count(), 0);
        QCOMPARE(c.emptyText(), QStringLiteral("Ainda não há receitas registradas."));
        // An empty chip result says nothing about the pages still on the service: one of two is
        // loaded, so loading more must stay possible.
        QVERIFY(c.transactions()->canLoadMore());
        c.setSelectedFilter("Despesas");
        QCOMPARE(c.shown()->count(), 74);  // the transfer shows under "Todas" only
        // An unknown label is ignored and the previous chip stays selected.
        c.setSelectedFilter("Nenhuma");
        QCOMPARE(c.selectedFilter(), QStringLiteral("Despesas"));
        // Still only the initial load: three chip changes sent nothing.
        QCOMPARE(m_gw.requestsTo("finance/v1/transaction/list").size(), size_t(1));
    }

    void aSavedTransactionTakesThePlaceOfItsId() {
        m_gw.on("POST", "finance/v1/transaction/list", byAccountPage);
        TransactionsByAccountController c;
        c.setRecord(QVariant::fromValue(AccountFinanceEntity::fromMap(Json{{"_id", "acc-1"}})));
        c.initState();
        QTRY_VERIFY(c.loaded());
        c.setSelectedFilter("Despesas");
        test::RecordingNavigator nav;
        // Answers must be queued before the edit that consumes them. This one is a plain true,
        // which carries no transaction to put in the list.
        nav.answers << QVariant(true);
        // Shown row 0 is tx-1 (tx-0 is the transfer).
        c.editTransaction(0, "tx-1");
        QTRY_COMPARE(nav.calls, QStringList{"push /igreja/ibe-001/manager/finance/transaction/detalhes/tx-1/edit"});
        QCOMPARE(c.transactions()->model()->count(), 75);  // a removal stays listed

        Json edited = byAccountTransaction(1, "expense");
        edited["description"] = "Conta de luz";
        nav.answers << QVariant::fromValue(TransactionFinanceEntity::fromMap(edited));
        c.editTransaction(0, "tx-1");
        // Shown row 0 under this chip is row 1 of the full model, because the transfer holds row
        // 0. The new text has to land there, found by id and not by the shown index.
        QTRY_COMPARE(c.transactions()->model()->get(1).value("descriptionText").toString(), QStringLiteral("Conta de luz"));
        // The row was replaced, not added, so the count stays at 75 less the transfer.
        QCOMPARE(c.shown()->count(), 74);
        QCOMPARE(c.selectedFilter(), QStringLiteral("Despesas"));
        // The earlier pushes must go, or the emptiness check below would fail on them.
        nav.calls.clear();
        // Shown row 5 holds tx-6, since the shown rows start at tx-1.
        c.editTransaction(5, "tx-1");  // the row does not hold that id: refused
        QTest::qWait(20);
        QVERIFY(nav.calls.isEmpty());
    }

    // The service may send the account as a bare id (the sample's tx-2 and tx-3): the page's own
    // account names it, in the listed rows and in a saved one alike.
    void theHeldAccountNamesABareAccountId() {
        m_gw.reply("POST", "finance/v1/transaction/list", m_fixtures.reply("finance/v1/transaction/list", {}, "POST"));
        TransactionsByAccountController c;
        // The nickname matters here: it is the only source of a name for rows whose account is
        // just an id.
        c.setRecord(QVariant::fromValue(AccountFinanceEntity::fromMap(Json{{"_id", "acc-1"}, {"nickname", "Conta principal"}})));
        c.initState();
        QTRY_VERIFY(c.loaded());
        const auto lead = [&c](int row) { return c.transactions()->model()->get(row).value("accountLead").toString(); };
        const auto idAt = [&c](int row) { return c.transactions()->model()->get(row).value("id").toString(); };
        QCOMPARE(idAt(1), QStringLiteral("tx-2"));
        for (int row : {0, 1, 2}) QCOMPARE(lead(row), QStringLiteral("Conta principal • "));
        QCOMPARE(c.transactions()->model()->get(1).value("accountName").toString(), QStringLiteral("Conta principal"));

        test::RecordingNavigator nav;
        Json saved = byAccountTransaction(2, "expense");
        // Overwrites the nested account object with the bare id, so the saved row has no nickname
        // of its own.
        saved["account"] = "acc-1";
        nav.answers << QVariant::fromValue(TransactionFinanceEntity::fromMap(saved));
        c.editTransaction(1, "tx-2");
        QTRY_VERIFY(!nav.calls.isEmpty());
        // Waiting on the amount proves the saved row has arrived: 1000 + 2, negative for an
        // expense. The old row already had the right lead, so checking that first would prove
        // nothing.
        QTRY_COMPARE(c.transactions()->model()->get(1).value("signedAmount").toLongLong(), -1002);
        QCOMPARE(lead(1), QStringLiteral("Conta principal • "));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
VELMAR_TEST_MAIN(TestTransactionsByAccount)
#include "tst_transactions_by_account.moc"
