/*
 * Drives the finance API against a sample gateway and checks what each call yields: an awaited
 * value or a failure text. The service starts once and is reset before each test. A test sets the
 * gateway's reply for a method and endpoint, makes the call through Api::finance(), then awaits
 * the result or takes the failure. Tests that set no reply read the sample fixtures, so cleanup
 * has to put those back after a test has replaced them.
 */
#include "tests/support/test_support.h"

#include "core/features/apis/api.h"
#include "core/features/apis/finance_api.h"
#include "core/shared/data/remote_delete.h"
#include "tests/support/gateway/fixture_store.h"
#include "tests/support/sample_service.h"

using namespace velmar;
using velmar::test::GatewayReply;

// How the ledger's endpoints read their replies: removals by the shared rule, lists that must
// be lists, and the recalculation that only a refusal fails.
class TestFinanceEndpoints : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() { m_service.reset(); }
    // Handlers outlive a test: the endpoints a test overrides answer from their fixtures again.
    void cleanup() {
        // A test that overrides another endpoint needs its method and path added here, or the
        // replaced reply stays in force for the tests that follow. The first element names
        // std::pair so that the list has a type to deduce; the bare braces after it convert to
        // that type.
        for (const auto& [method, endpoint] : {std::pair{"GET", "finance/v1/account/bank-resource"},
                                               {"POST", "finance/v1/transaction/trial-balance"},
                                               {"GET", "finance/v1/account/list"},
                                               {"GET", "finance/v1/transaction/filters"},
                                               {"GET", "finance/v1/transaction/recalculate"},
                                               {"DELETE", "finance/v1/transaction/delete"},
                                               {"DELETE", "finance/v1/costCenter/delete"}})
            m_gw.reply(method, endpoint, m_fixtures.reply(endpoint, {}, method));
    }

    void removalReplies_data() {
        QTest::addColumn<QString>("caseName");
        QTest::addColumn<bool>("removed");
        QTest::newRow("message true") << "" << true;
        QTest::newRow("code 204") << "204" << true;
        QTest::newRow("empty reply") << "empty" << true;
        QTest::newRow("a text") << "text" << false;
    }
    void removalReplies() {
        QFETCH(QString, caseName);
        QFETCH(bool, removed);
        // Both removals get the same reply case, which holds the two endpoints to one rule.
        for (const char* endpoint : {"finance/v1/transaction/delete", "finance/v1/costCenter/delete"}) {
            m_gw.reply("DELETE", endpoint, m_fixtures.reply(endpoint, caseName.toStdString(), "DELETE"));
        }
        if (removed) {
            QVERIFY(test::await(Api::finance().deleteTransaction("tx-1")));
            QVERIFY(test::await(Api::finance().deleteCostCenter("cc-1")));
        } else {
            // A removal the service did not confirm is a failure, never a quiet "false".
            QCOMPARE(test::failureOf(Api::finance().deleteTransaction("tx-1")), RemoteDelete::refusedText());
            QCOMPARE(test::failureOf(Api::finance().deleteCostCenter("cc-1")), RemoteDelete::refusedText());
        }
    }

    void recalculationFailsUnlessItRan() {
        m_gw.reply("GET", "finance/v1/transaction/recalculate", GatewayReply::envelope(true));
        QVERIFY(test::await(Api::finance().recalculate("ibe-001")));
        // Read before the next call, while this recalculation is still the last request the
        // gateway saw. It must carry no body.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body), QString());
        // A well-formed reply that says false fails with the API's own text, while a failure reply
        // keeps the message the service sent.
        m_gw.reply("GET", "finance/v1/transaction/recalculate", GatewayReply::envelope(false));
        QCOMPARE(test::failureOf(Api::finance().recalculate("ibe-001")), FinanceApi::recalculationRefusedText());
        m_gw.reply("GET", "finance/v1/transaction/recalculate", GatewayReply::failure("Sem permissão"));
        QCOMPARE(test::failureOf(Api::finance().recalculate("ibe-001")), QStringLiteral("Sem permissão"));
    }

    // An object where a list is due and an empty body with status 200 must both fail. Only the
    // presence of a failure text is checked for these, so their wording may change freely.
    void repliesOfTheWrongShapeFail() {
        m_gw.reply("GET", "finance/v1/account/bank-resource", GatewayReply::envelope({{"logo", "x"}}));
        QVERIFY(!test::failureOf(Api::finance().listBankResource("ibe-001")).isEmpty());
        m_gw.reply("POST", "finance/v1/transaction/trial-balance", GatewayReply::envelope({{"name", "x"}}));
        QVERIFY(!test::failureOf(Api::finance().trialBalance({.church = "ibe-001"})).isEmpty());
        m_gw.reply("GET", "finance/v1/account/list", GatewayReply::empty(200));
        QVERIFY(!test::failureOf(Api::finance().listAccounts("ibe-001", 30, 0)).isEmpty());
        m_gw.reply("GET", "finance/v1/transaction/filters", GatewayReply::failure("Igreja sem acesso ao financeiro"));
        QCOMPARE(test::failureOf(Api::finance().filters("ibe-001")), QStringLiteral("Igreja sem acesso ao financeiro"));
        // A reply without "error" is a success.
        m_gw.reply("GET", "finance/v1/account/bank-resource", GatewayReply::json({{"message", Json::array()}}));
        // An empty array is still a list: the call succeeds with no entries, unlike the object
        // sent for this endpoint above.
        QVERIFY(test::await(Api::finance().listBankResource("ibe-001")).isEmpty());
    }

    // Sizes and positions come from the sample fixtures, so adding or reordering records there
    // changes what this test expects.
    void sampleRecordsReadAsTheLedgerShowsThem() {
        const auto page = test::await(Api::finance().listTransactions("ibe-001", 75, 0));
        QCOMPARE(page.items.size(), 8);
        QCOMPARE(page.items[0].account.nickname, QStringLiteral("Conta principal"));  // nested
        QCOMPARE(page.items[1].account.id, std::optional<QString>("acc-1"));         // bare id
        QCOMPARE(page.items[1].installmentText(), QStringLiteral("12/12"));
        const auto lines = test::await(Api::finance().trialBalance({.church = "ibe-001"}));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[1].id, std::optional<QString>("cat-2"));
        // An empty page is a good reply with no items, in contrast to the empty body, which fails
        // for the same endpoint.
        m_gw.reply("GET", "finance/v1/account/list", m_fixtures.reply("finance/v1/account/list", "empty"));
        QVERIFY(test::await(Api::finance().listAccounts("ibe-001", 30, 0)).items.isEmpty());
    }
};

VELMAR_TEST_MAIN(TestFinanceEndpoints)
#include "tst_finance_endpoints.moc"
