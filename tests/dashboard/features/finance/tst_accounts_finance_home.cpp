/*
 * Drives the accounts home controller against a scripted gateway and checks its paging, chips, row
 * tones and reaction to a details page that closes. Handlers build the accounts from the request's
 * own skip and limit; initState starts the fetch, the loaded records sit in list(), and shown()
 * exposes those the chosen chip lets through. Handlers must be registered before initState, and
 * the tests poll with QTRY before they read anything that depends on a reply.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "dashboard/features/finance/accounts_finance_home_controller.h"
#include "core/shared/configs/globals.h"
#include "core/shared/stores/church_sm_store.h"
#include "tests/support/recording_navigator.h"
#include "tests/support/sample_service.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// The balance cycles with n: acc-3 gets 0, acc-4 gets 100 and acc-5 gets -100.
Json accountJson(int n, bool archived) {
    return Json{{"_id", "acc-" + std::to_string(n)}, {"nickname", "Conta " + std::to_string(n)},
                {"balance", n % 3 == 0 ? 0 : (n % 3 == 1 ? 100 : -100)}, {"isArchived", archived}};
}
// Serves items from skip up to min(total, skip + limit), so total 60 with limit 30 starts with
// acc-0 to acc-29. The request must carry both parameters, as the find results are dereferenced
// directly. totalPages is passed through rather than computed, which lets a test pair a full page
// with either answer.
GatewayReply accountPage(const GatewayRequest& r, int total, int totalPages) {
    const int skip = std::stoi(r.params.find("skip")->second);
    const int limit = std::stoi(r.params.find("limit")->second);
    Json items = Json::array();
    for (int i = skip; i < std::min(total, skip + limit); ++i) items.push_back(accountJson(i, i % 4 == 0));
    return GatewayReply::envelope(Json{{"items", items}, {"totalCount", total}, {"totalPages", totalPages}});
}
}  // namespace

// The accounts list: paging by 30, the active/archived chips, the row tones and the rebuild
// after an account changed.
class TestAccountsFinanceHome : public test::FinanceTestCase {
    Q_OBJECT
private slots:
    // Qt Test finds this table by the _data suffix and runs the test once per row, so both names
    // must change together.
    void pagesBy30AndEndsAtTheLastPage_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<bool>("moreAfter");
        QTest::newRow("no account at all") << 0 << 0 << false;
        QTest::newRow("exactly 30, more pages") << 60 << 2 << true;
        // Delivers the same 30 rows as the case above; totalPages alone differs, so a full page
        // must not by itself mean that more follows.
        QTest::newRow("exactly 30, the last page") << 30 << 1 << false;
    }
    void pagesBy30AndEndsAtTheLastPage() {
        QFETCH(int, total);
        QFETCH(int, totalPages);
        QFETCH(bool, moreAfter);
        m_gw.on("GET", "finance/v1/account/list", [=](const GatewayRequest& r) { return accountPage(r, total, totalPages); });
        AccountsFinanceHomeController c;
        // Attached before the load, so the row insertions are checked for consistent model signals
        // too.
        QAbstractItemModelTester tester(c.shown());
        c.initState();
        QTRY_VERIFY(c.list()->loaded());
        QCOMPARE(c.list()->model()->count(), std::min(total, 30));
        QCOMPARE(c.list()->canLoadMore(), moreAfter);
        QCOMPARE(c.list()->empty(), total == 0);
        const auto& params = m_gw.lastRequest().params;
        QCOMPARE(params.find("limit")->second, std::string("30"));
        QCOMPARE(params.find("skip")->second, std::string("0"));
    }

    void chipsShowActiveOrArchivedOfTheLoadedPages() {
        m_gw.on("GET", "finance/v1/account/list", [](const GatewayRequest& r) { return accountPage(r, 8, 1); });
        AccountsFinanceHomeController c;
        QAbstractItemModelTester tester(c.shown());
        c.initState();
        QTRY_COMPARE(c.list()->model()->count(), 8);
        QCOMPARE(c.shown()->count(), 6);  // acc-0 and acc-4 are archived
        const int asked = int(m_gw.requestsTo("finance/v1/account/list").size());
        c.setSelectedFilter("Arquivadas");
        QCOMPARE(c.shown()->count(), 2);
        // Archived rows keep the list's order: acc-0 is row 0 and acc-4 row 1.
        QCOMPARE(c.shown()->data(c.shown()->index(1, 0), presenter::RecordListModel::kRecordRole).toMap().value("id").toString(),
                 QStringLiteral("acc-4"));
        QCOMPARE(int(m_gw.requestsTo("finance/v1/account/list").size()), asked);  // filtering asks nothing
        // The controller does not take this value, so the earlier choice stays.
        c.setSelectedFilter("Todas");
        QCOMPARE(c.selectedFilter(), QStringLiteral("Arquivadas"));
    }

    void rowsCarryTheBalanceTone_data() {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<QString>("tone");
        // One unit either side of zero pins the boundary: zero has a tone of its own.
        QTest::newRow("above zero") << qint64(1) << "success";
        QTest::newRow("zero") << qint64(0) << "warning";
        QTest::newRow("below zero") << qint64(-1) << "error";
    }
    void rowsCarryTheBalanceTone() {
        QFETCH(qint64, balance);
        QFETCH(QString, tone);
        // The record has no description, so the row falls back to the placeholder text, and its
        // resource is an icon name, which must not count as a logo.
        const QVariantMap row = accountRow(AccountFinanceEntity::fromMap(Json{{"_id", "a"}, {"balance", balance}, {"resource", "Icons.wallet_outlined"}}));
        QCOMPARE(row.value("tone").toString(), tone);
        QCOMPARE(row.value("descriptionText").toString(), QStringLiteral("Sem descrição"));
        QCOMPARE(row.value("hasLogo").toBool(), false);
    }

    void anAccountChangedRebuildsTheFrame_data() {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<bool>("rebuilds");
        QTest::newRow("edited") << QVariant::fromValue(AccountFinanceEntity{}) << true;
        QTest::newRow("archived") << QVariant(true) << true;
        // An invalid variant stands for a page closed without a change; the two valid results
        // above must both trigger the rebuild.
        QTest::newRow("closed") << QVariant() << false;
    }
    void anAccountChangedRebuildsTheFrame() {
        QFETCH(QVariant, result);
        QFETCH(bool, rebuilds);
        m_gw.on("GET", "finance/v1/account/list", [](const GatewayRequest& r) { return accountPage(r, 8, 1); });
        AccountsFinanceHomeController c;
        test::RecordingNavigator nav;
        // Queued before the push, since the controller receives it as that page's result.
        nav.answers << result;
        QSignalSpy rebuild(&c, &AccountsFinanceHomeController::refreshAllRequested);
        c.initState();
        QTRY_COMPARE(c.shown()->count(), 6);
        c.openAccount(0);  // shown row 0 is acc-1: acc-0 is archived
        QTRY_COMPARE(nav.calls, QStringList{"push /igreja/ibe-001/manager/finance/accounts/detalhes/acc-1"});
        // The "closed" case expects no signal, so there is nothing to poll for; the pause gives an
        // unwanted one time to arrive.
        QTest::qWait(20);
        QCOMPARE(rebuild.count(), rebuilds ? 1 : 0);
    }
};

// The Q_OBJECT class lives in a .cpp, so moc's output has to be included after it.
VELMAR_TEST_MAIN(TestAccountsFinanceHome)
#include "tst_accounts_finance_home.moc"
