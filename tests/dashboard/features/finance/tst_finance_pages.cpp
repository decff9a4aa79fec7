/*
 * Tests the transaction list, the finance frame and the forms opened from them, with a scripted
 * gateway for requests and a recording navigator for routes. The navigator's queued answers play
 * the part of a closed page's result, and what the controllers do with that result is what several
 * tests check. Where a test must show that something does not happen, it waits longer than the
 * delay involved and then counts rows, signals or calls. Handlers and answers have to be set up
 * before the controller call that uses them.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include <algorithm>

#include "core/shared/configs/globals.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/features/finance/account_finance_crud_page_controller.h"
#include "dashboard/features/finance/account_finance_detail_controller.h"
#include "dashboard/features/finance/catalog_finance_controllers.h"
#include "dashboard/features/finance/finance_shell_controller.h"
#include "dashboard/features/finance/transaction_finance_crud_page_controller.h"
#include "tests/support/recording_navigator.h"
#include "tests/support/sample_service.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
Json transactionJson(int n) {
    // The number shows in the id and the amount, and its parity picks the type: 7 gives tx-7, an
    // expense of 1007.
    return Json{{"_id", "tx-" + std::to_string(n)}, {"type", n % 2 ? "expense" : "income"}, {"status", "open"},
                {"amount", 1000 + n}, {"dueDate", "2026-12-15T03:00:00.000Z"}};
}
// The service's transaction list of `total` rows, paged by the body's skip and limit.
GatewayReply transactionPage(const GatewayRequest& r, int total, int totalPages) {
    const Json body = r.json();
    const int skip = body["skip"].get<int>();
    const int limit = body["limit"].get<int>();
    Json items = Json::array();
    // The range stops at the smaller of total and skip + limit: 150 rows with skip 75 and limit 75
    // give rows 75 to 149. A skip at or past the total gives an empty page.
    for (int i = skip; i < std::min(total, skip + limit); ++i) items.push_back(transactionJson(i));
    // totalPages is handed in and not worked out from total, so the test table states directly
    // what the service claims.
    return GatewayReply::envelope(Json{{"items", items}, {"totalCount", total}, {"totalPages", totalPages}});
}

// A default-built record is enough wherever the code under test looks at the class of the answer
// and not at its contents.
template <typename T>
QVariant recordOf() { return QVariant::fromValue(T{}); }
}  // namespace

// The finance frame and the transaction list: paging, filters, stale replies, the edit round
// trip and the frame's renewal rule.
class TestFinancePages : public test::FinanceTestCase {
    Q_OBJECT
private slots:
    // The amount line starts with the account and a bullet, or with the amount when the account has no name.
    void transactionRowLeadsWithTheAccount_data() {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("lead");
        QTest::newRow("named") << "Caixa" << "Caixa • ";
        QTest::newRow("unnamed") << "" << "";
        // Spaces alone count as no name; otherwise the line would start with a bullet after
        // nothing visible.
        QTest::newRow("blank") << "  " << "";
    }
    void transactionRowLeadsWithTheAccount() {
        QFETCH(QString, nickname);
        QFETCH(QString, lead);
        const auto t = TransactionFinanceEntity::fromMap(
            Json{{"_id", "tx-1"}, {"type", "income"}, {"amount", 5000}, {"account", Json{{"_id", "a"}, {"nickname", nickname.toStdString()}}}});
        QCOMPARE(transactionRow(t).value("accountLead").toString(), lead);
    }
    void transactionsPageBy75UntilTotalPages_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<int>("pagesAsked");
        QTest::addColumn<bool>("moreAfter");
        QTest::newRow("short page ends the list") << 10 << 1 << 1 << false;
        // This row and the next both load a full page of 75. They differ in totalPages, 2 against
        // 1, and that alone decides whether more can be loaded.
        QTest::newRow("full page, more pages") << 150 << 2 << 1 << true;
        QTest::newRow("full page that is the last") << 75 << 1 << 1 << false;
        QTest::newRow("second page reaches totalPages") << 150 << 2 << 2 << false;
    }
    void transactionsPageBy75UntilTotalPages() {
        QFETCH(int, total);
        QFETCH(int, totalPages);
        QFETCH(int, pagesAsked);
        QFETCH(bool, moreAfter);
        // The values are captured by copy, so the handler kept by the gateway does not refer to
        // this function's locals.
        m_gw.on("POST", "finance/v1/transaction/list",
                [=](const GatewayRequest& r) { return transactionPage(r, total, totalPages); });
        TransactionsFinanceHomeController c;
        QAbstractItemModelTester tester(c.transactions()->model());
        c.initState();
        QTRY_VERIFY(c.loaded());
        // The first page came with initState(), so the loop starts at 1. It waits for the rows of
        // one page before asking for the next: p = 1 expects 150 of 150.
        for (int p = 1; p < pagesAsked; ++p) {
            c.transactions()->fetchMore();
            QTRY_COMPARE(c.transactions()->model()->count(), std::min(total, 75 * (p + 1)));
        }
        QTRY_COMPARE(c.transactions()->model()->count(), std::min(total, 75 * pagesAsked));
        QCOMPARE(c.transactions()->canLoadMore(), moreAfter);
        const Json last = m_gw.lastRequest().json();
        // With two pages asked for, the last request skips 75 * (2 - 1) = 75 rows.
        QCOMPARE(last["skip"].get<int>(), 75 * (pagesAsked - 1));
        QCOMPARE(last["limit"].get<int>(), 75);
        QVERIFY(last["id"] == "ibe-001");
        // These statuses go out although the test sets no filter, so they are the list's starting
        // filter.
        QVERIFY(last["status"] == Json::array({"open", "paid", "overdue"}));
    }

    void filtersRestartAtTheFirstPageAndDropStaleReplies() {
        // The first answer comes late: it must not land over the filtered list.
        m_gw.on("POST", "finance/v1/transaction/list", [](const GatewayRequest& r) {
            const Json body = r.json();
            // A null search marks the unfiltered first request, which is held back 400 ms so that
            // the filtered answer overtakes it.
            if (body["search"].is_null()) return GatewayReply::delayed(transactionPage(r, 150, 2), 400);
            return GatewayReply::envelope(Json{{"items", Json::array({transactionJson(7)})}, {"totalCount", 1}, {"totalPages", 1}});
        });
        TransactionsFinanceHomeController c;
        c.initState();
        // Called without waiting for the first load, so two requests are under way at once. The
        // "unknown" key is there to check that it goes no further.
        c.applyFilters({{"search", "luz"}, {"type", QStringList{"expense"}}, {"unknown", 1}});
        QTRY_COMPARE(c.transactions()->model()->count(), 1);
        // Longer than the 400 ms delay, so the stale page has had time to arrive. If it were
        // taken, its 75 rows would show in the count below.
        QTest::qWait(600);
        QCOMPARE(c.transactions()->model()->count(), 1);
        QCOMPARE(c.transactions()->model()->get(0).value("id").toString(), QStringLiteral("tx-7"));
        // The filtered request, whichever of the two the gateway's threads saw last.
        const auto asked = m_gw.requestsTo("finance/v1/transaction/list");
        const auto filtered = std::find_if(asked.begin(), asked.end(),
                                           [](const GatewayRequest& r) { return r.json()["search"] == "luz"; });
        // Guards the dereference that follows: without a match the iterator would be the end of
        // the list.
        QVERIFY(filtered != asked.end());
        const Json body = filtered->json();
        QCOMPARE(body["skip"].get<int>(), 0);
        QVERIFY(body["type"] == Json::array({"expense"}));
        QVERIFY(body["status"].is_null());  // a key the screen left out clears that filter
        // The body has a fixed set of keys, sent even when null. Passing "unknown" on would make
        // it 19.
        QCOMPARE(body.size(), size_t(18));
    }

    void rowsCarryWhatTheViewsShow() {
        m_gw.on("POST", "finance/v1/transaction/list", [this](const GatewayRequest&) {
            return m_fixtures.reply("finance/v1/transaction/list", {}, "POST");
        });
        TransactionsFinanceHomeController c;
        c.initState();
        QTRY_COMPARE(c.transactions()->model()->count(), 8);
        const QVariantMap paid = c.transactions()->model()->get(0);
        // The sign comes from the type, so this income is positive while the expense in the next
        // row is -48990.
        QCOMPARE(paid.value("signedAmount").toLongLong(), 350000);
        QCOMPARE(paid.value("statusLabel").toString(), QStringLiteral("Pago"));
        QCOMPARE(paid.value("tone").toString(), QStringLiteral("success"));
        QCOMPARE(paid.value("accountName").toString(), QStringLiteral("Conta principal"));
        const QVariantMap recurring = c.transactions()->model()->get(1);
        QCOMPARE(recurring.value("installment").toString(), QStringLiteral("12/12"));
        QCOMPARE(recurring.value("recurring").toBool(), true);
        QCOMPARE(recurring.value("signedAmount").toLongLong(), -48990);
        QCOMPARE(recurring.value("statusLabel").toString(), QStringLiteral("A pagar"));
        // With true as the second argument the text is a mask that gives away neither the digits
        // nor the minus sign.
        QCOMPARE(c.money(-48990, true), QStringLiteral("••••"));
    }

    void anEditRebuildsTheFrameOnlyAfterASaveOrARemoval_data() {
        // The column holds whatever the edit page returns on closing: a record after a save, true
        // after a removal, nothing when dismissed.
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<bool>("rebuilds");
        QTest::newRow("saved") << recordOf<TransactionFinanceEntity>() << true;
        QTest::newRow("removed") << QVariant(true) << true;
        QTest::newRow("closed") << QVariant() << false;
        QTest::newRow("false") << QVariant(false) << false;
    }
    void anEditRebuildsTheFrameOnlyAfterASaveOrARemoval() {
        QFETCH(QVariant, result);
        QFETCH(bool, rebuilds);
        m_gw.on("POST", "finance/v1/transaction/list", [this](const GatewayRequest&) {
            return m_fixtures.reply("finance/v1/transaction/list", {}, "POST");
        });
        TransactionsFinanceHomeController c;
        test::RecordingNavigator nav;
        nav.answers << result;
        // Connected before the edit, so the signal cannot be missed.
        QSignalSpy rebuild(&c, &TransactionsFinanceHomeController::refreshAllRequested);
        c.initState();
        QTRY_COMPARE(c.transactions()->model()->count(), 8);
        c.editTransaction(2, "tx-2");  // row 2 holds tx-3: the tap is refused
        c.editTransaction(2, "tx-3");
        QTRY_COMPARE(nav.calls, QStringList{"push /igreja/ibe-001/manager/finance/transaction/detalhes/tx-3/edit"});
        QCOMPARE(nav.records.first().value<TransactionFinanceEntity>().id, QStringLiteral("tx-3"));
        // Gives the page's answer time to be handled. In the rows that expect no rebuild there is
        // no signal to wait for, so a short fixed wait has to do.
        QTest::qWait(20);
        QCOMPARE(rebuild.count(), rebuilds ? 1 : 0);
    }

    void shortcutsRenewOnlyOnARecordOfTheirClass_data() {
        QTest::addColumn<int>("shortcut");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<bool>("renews");
        QTest::addColumn<QString>("location");
        QTest::newRow("transaction saved") << 0 << recordOf<TransactionFinanceEntity>() << true << "/igreja/ibe-001/manager/finance/transaction/new";
        QTest::newRow("account saved") << 1 << recordOf<AccountFinanceEntity>() << true << "/igreja/ibe-001/manager/finance/accounts/new";
        QTest::newRow("category saved") << 2 << recordOf<CategoryFinanceEntity>() << true << "/igreja/ibe-001/manager/finance/category/new";
        QTest::newRow("cost centre saved") << 3 << recordOf<CostCenterFinanceEntity>() << true << "/igreja/ibe-001/manager/finance/cost-center/new";
        // The class must match the shortcut: a category returned from the account form does not
        // renew the frame.
        QTest::newRow("another class") << 1 << recordOf<CategoryFinanceEntity>() << false << "/igreja/ibe-001/manager/finance/accounts/new";
        // Unlike the edit above, a bare true is not enough here; these shortcuts create records
        // and expect one back.
        QTest::newRow("true") << 0 << QVariant(true) << false << "/igreja/ibe-001/manager/finance/transaction/new";
        QTest::newRow("nothing") << 3 << QVariant() << false << "/igreja/ibe-001/manager/finance/cost-center/new";
    }
    void shortcutsRenewOnlyOnARecordOfTheirClass() {
        QFETCH(int, shortcut);
        QFETCH(QVariant, result);
        QFETCH(bool, renews);
        QFETCH(QString, location);
        FinanceShellController shell;
        // Shortened so the test does not sit through the normal delay between the tap and the
        // push.
        shell.setShortcutDelayMs(10);
        shell.setSelectedIndex(2);
        test::RecordingNavigator nav;
        nav.answers << result;
        // The renewal shows as a changed key. In the rows that do not renew, the key must still be
        // this one at the end.
        const QString before = shell.refreshKey();
        QCOMPARE(before, QStringLiteral("startKeyFinance"));
        shell.openShortcut(shortcut);
        QTRY_COMPARE(nav.calls, QStringList{"push " + location});
        QTest::qWait(20);
        QCOMPARE(shell.refreshKey() != before, renews);
        QCOMPARE(shell.selectedIndex(), 2);  // the destination survives a renewal
    }

    void aShortcutDoesNothingOnceTheFrameIsGone() {
        test::RecordingNavigator nav;
        auto* shell = new FinanceShellController;
        // The delay leaves a gap between the tap and the push, and the frame is deleted inside it.
        shell->setShortcutDelayMs(50);
        shell->openShortcut(0);
        delete shell;
        // Well past the 50 ms delay: a timer that outlived the frame would have pushed its route
        // by now.
        QTest::qWait(120);
        QVERIFY(nav.calls.isEmpty());
    }

    // A form (or the archive sheet) closed while its save waits shows no toast and closes nothing.
    void aSaveAnsweredOnceThePageIsGoneShowsNothing_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("account") << "account" << "POST" << "finance/v1/account/insert";
        QTest::newRow("category") << "category" << "POST" << "finance/v1/category/insert";
        QTest::newRow("cost centre") << "costCenter" << "POST" << "finance/v1/costCenter/insert";
        QTest::newRow("transaction") << "transaction" << "POST" << "finance/v1/transaction/insert";
        QTest::newRow("archive") << "archive" << "PUT" << "finance/v1/account/update";
    }
    void aSaveAnsweredOnceThePageIsGoneShowsNothing() {
        QFETCH(QString, page);
        QFETCH(QString, method);
        QFETCH(QString, path);
        // Four pages have a fixture named after their own path. The archive sheet sends an update
        // and borrows the reply of the account insert.
        const std::string fixture = page == "archive" ? "finance/v1/account/insert" : path.toStdString();
        // The delay keeps the answer back until after the controller has been deleted below.
        m_gw.reply(method.toStdString(), path.toStdString(),
                   GatewayReply::delayed(m_fixtures.reply(fixture, {}, "POST"), 150));
        bool closed = false;
        test::RecordingNavigator nav;
        // The branches build different classes; the base pointer lets one delete further down
        // serve them all.
        presenter::PageController* controller = nullptr;
        if (page == "account") {
            auto* c = new AccountFinanceCrudPageController;
            // The form is filled in far enough for save() to send its request, which the wait
            // below relies on.
            c->setName("Caixa");
            c->chooseResource(QVariant::fromValue(BankResourceEntity{QStringLiteral("Icons.wallet_outlined"), QStringLiteral("Caixa")}));
            c->save();
            controller = c;
        } else if (page == "category" || page == "costCenter") {
            // The two arms of the conditional need a common type, so the first is cast to the
            // shared base and the second converts to it.
            auto* c = page == "category" ? static_cast<FinanceFormPage*>(new CategoryFinanceCrudPageController)
                                         : new CostCenterFinanceCrudPageController;
            // Set through the property system because c has the type of the shared base here, not
            // of either form.
            c->setProperty("name", "Dízimos");
            c->save();
            controller = c;
        } else if (page == "transaction") {
            auto* c = new TransactionFinanceCrudPageController;
            c->setRecord(QVariant());  // a new form, as the page binds it
            c->setAccountId("acc-1");
            c->setCategoryId("cat-1");
            c->setAmountText("R$ 50,00");
            c->salvarTransacao();
            controller = c;
        } else {
            auto* c = new ArchiveAccountFinanceState;
            c->setAccount(QVariant::fromValue(AccountFinanceEntity::fromMap(Json{{"_id", "acc-7"}, {"nickname", "Caixa"}})));
            // The lambda refers to a local, but the connection ends when c is deleted below, while
            // closed is still in scope.
            QObject::connect(c, &ArchiveAccountFinanceState::finished, [&closed] { closed = true; });
            c->confirm();
            controller = c;
        }
        // Deleting the page before the request has left would test something else, so wait until
        // the gateway has seen it.
        QTRY_COMPARE(m_gw.requestsTo(path.toStdString()).size(), std::size_t(1));
        // Created after the request went out, so toasts from filling in the form would not be
        // counted.
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        delete controller;
        // Longer than the 150 ms delay, so the answer has come in with nobody left to receive it.
        QTest::qWait(400);
        QCOMPARE(toasts.count(), 0);
        // Set by the archive branch alone; in the other rows, the toast and navigator checks carry
        // the test.
        QVERIFY(!closed);
        QVERIFY(nav.calls.isEmpty());
    }
};

VELMAR_TEST_MAIN(TestFinancePages)
#include "tst_finance_pages.moc"
