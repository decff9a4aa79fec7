/*
 * Feeds JSON to the finance records through fromMap, then checks the values read, the exceptions
 * thrown and the maps that toMap writes back. Small inline documents isolate one reading rule at a
 * time, while fixturesRoundTrip takes the gateway's sample replies through the same readers. Where
 * a test has a partner ending in _data, Qt runs it once for each row that partner adds. The rows
 * of wrongKindsFail hold callables, so a single test body can cover several record types.
 */
#include "tests/support/test_support.h"

#include "core/features/finance/domain/entities/balance_records.h"
#include "core/features/finance/domain/entities/ledger_records.h"
#include "core/features/finance/domain/entities/overview_records.h"
#include "core/features/finance/domain/entities/report_records.h"
#include "tests/support/gateway/fixture_store.h"
#include "tests/support/record_checks.h"

#include <cmath>
#include <functional>

using namespace velmar;

namespace {

// Gives back a callable that reads the text as T when it is run. The text is parsed here, while
// the row is being built, so a malformed literal cannot pass for the rejection the test waits for.
// The callable holds its own copy of the parsed JSON and can therefore run long after the row was
// added.
template <typename T>
std::function<void()> reading(const char* text) {
    return [j = Json::parse(text)] { T::fromMap(j); };
}
}  // namespace

// The ledger's records as the service sends them: references by id or whole, numbers cut
// toward zero, wrong kinds failing, and every record surviving its own map.
class TestFinanceRecords : public QObject {
    Q_OBJECT
    test::FixtureStore fixtures;

private slots:
    // The same reader takes a bare id or a whole object: church and user arrive here as text, the
    // account as an object with a nickname. A bare id fills the id and leaves the other fields at
    // their defaults.
    void referencesAcceptObjectsOrIds() {
        const auto t = TransactionFinanceEntity::fromMap(
            Json::parse(R"({"church": "ibe-001", "account": {"nickname": "Caixa", "_id": "acc-2"}, "user": "u-1"})"));
        QCOMPARE(t.church->id, QStringLiteral("ibe-001"));
        QCOMPARE(t.account.nickname, QStringLiteral("Caixa"));
        QCOMPARE(t.account.id, std::optional<QString>("acc-2"));
        QCOMPARE(t.user->id, QStringLiteral("u-1"));
        QVERIFY(!t.costCenter.id);        // absent: the cost centre's own default
        QCOMPARE(t.category.id, QString());  // the category's is empty
        // Written back whole, never as the bare id.
        const Json map = t.toMap();
        QVERIFY(map["church"].is_object());
        // The church read from the text "ibe-001" must write the same map as one built from an
        // object holding only that id.
        QVERIFY(map["church"] == Church::fromMap(Json{{"id", "ibe-001"}}).toMap());
        QVERIFY(map["costCenter"]["id"].is_null());
        // Pins the number of keys a transaction writes, including those for fields the input left
        // out. Adding or removing a written field means changing this count.
        QCOMPARE(map.size(), size_t(43));

        // A missing church differs by record: a category has none and writes null, while an
        // account holds a church with an empty id.
        QVERIFY(!CategoryFinanceEntity::fromMap(Json::object()).church);
        QVERIFY(CategoryFinanceEntity::fromMap(Json::object()).toMap()["church"].is_null());
        QCOMPARE(AccountFinanceEntity::fromMap(Json::object()).church->id, QString());
    }

    // A page refers to the same church and user again and again: one record each, shared, and
    // still compared, hashed and printed by value.
    void repeatedReferencesShareOneRecord() {
        // Builds a transaction whose own church is the given JSON, while its account and cost
        // centre name the church by bare id. Both ways of referring to a church are then exercised
        // in one record.
        const auto read = [](const char* church) {
            Json map = Json::parse(R"({"account": {"church": "ibe-001"}, "costCenter": {"church": "ibe-001"}, "user": {"_id": "u-1"}})");
            map["church"] = Json::parse(church);
            return TransactionFinanceEntity::fromMap(map);
        };
        const auto a = read(R"({"_id": "ibe-001", "name": "Esperança", "pixFee": 0.0})");
        const auto b = read(R"({"_id": "ibe-001", "name": "Esperança", "pixFee": 0.0})");
        // Comparing .value asks whether both hold the very same record, not merely equal ones. The
        // separate copy further down has a different .value and still compares equal.
        QCOMPARE(a.church.value, b.church.value);
        QCOMPARE(a.user.value, b.user.value);
        // Sharing reaches across record types: the account of one transaction and the cost centre
        // of another hold one church.
        QCOMPARE(a.account.church.value, b.costCenter.church.value);
        QCOMPARE(a.account.church->id, QStringLiteral("ibe-001"));

        // Another value, or the same number written another way, is read on its own.
        const auto renamed = read(R"({"_id": "ibe-001", "name": "Nova Esperança", "pixFee": 0.0})");
        // The id is the same and only the name differs, so a match on the id alone would hand back
        // the earlier church with the old name.
        QCOMPARE(renamed.church->name, QStringLiteral("Nova Esperança"));
        QVERIFY(!(renamed == a));
        // In floating point -0.0 == 0.0 is true, so plain number comparison would find the earlier
        // church and lose the sign. That is why signbit is used to check what was read.
        const auto negativeZero = read(R"({"_id": "ibe-001", "name": "Esperança", "pixFee": -0.0})");
        QVERIFY(negativeZero.church.value != a.church.value);
        QVERIFY(std::signbit(*negativeZero.church->pixFee));

        // A separate copy of the same church is the same value.
        TransactionFinanceEntity copy = a;
        // Builds a new Church from the shared one, so the content matches while the record held is
        // another.
        copy.church = Church(*a.church);
        QVERIFY(copy.church.value != a.church.value);
        QCOMPARE(copy, a);
        // Equal values must hash alike, so the hash cannot depend on which record is held.
        QCOMPARE(qHash(copy), qHash(a));
        QCOMPARE(copy.toString(), a.toString());
        // A transaction that was never read from JSON still has a church that can be dereferenced,
        // with an empty id.
        QCOMPARE(TransactionFinanceEntity{}.church->id, QString());
        QCOMPARE(TransactionFinanceEntity{}, TransactionFinanceEntity{});
    }

    void identifiersAndOwnersByRecord() {
        const auto bare = TransactionFinanceEntity::fromMap(Json::parse(R"({"_id": "tx-1", "_owner": "u-1", "_createdAt": "x"})"));
        QCOMPARE(bare.id, QStringLiteral("tx-1"));
        QCOMPARE(bare.owner, QStringLiteral("u-1"));
        // The transaction does not take its date from "_createdAt", although it does accept "_id"
        // and "_owner", so the date stays empty.
        QCOMPARE(bare.createdAt, QString());
        QCOMPARE(bare.amount, 0);
        // Absent fields come in two kinds: these texts become empty, while the optional ones on
        // the next line stay unset.
        QVERIFY(bare.type.isEmpty() && bare.status.isEmpty() && bare.dueDate.isEmpty());
        QVERIFY(!bare.paymentDate && !bare.tags && !bare.metadata && !bare.transactionReference);
        // With both keys present, "id" wins over "_id".
        QCOMPARE(TransactionFinanceEntity::fromMap(Json::parse(R"({"id": "a", "_id": "b"})")).id, QStringLiteral("a"));
        // Accounts and cost centres read the owner from "owner" only.
        QVERIFY(!AccountFinanceEntity::fromMap(Json::parse(R"({"_owner": "u-1"})")).owner);
        QVERIFY(!CostCenterFinanceEntity::fromMap(Json::parse(R"({"_owner": "u-1", "_createdAt": "x"})")).owner);
        QVERIFY(!CostCenterFinanceEntity::fromMap(Json::parse(R"({"_createdAt": "x"})")).createdAt);
        // A category does fall back to "_owner", unlike the two records above.
        QCOMPARE(CategoryFinanceEntity::fromMap(Json::parse(R"({"_owner": "u-1"})")).owner, QStringLiteral("u-1"));
    }

    // The fraction is dropped, not rounded or floored: 1999.9 gives 1999 where rounding would give
    // 2000, and -5.5 gives -5 where flooring would give -6.
    void numbersAreCutTowardZero() {
        QCOMPARE(TransactionFinanceEntity::fromMap(Json::parse(R"({"amount": 1999.9, "fines": -5.5})")).amount, 1999);
        QCOMPARE(TransactionFinanceEntity::fromMap(Json::parse(R"({"fines": -5.5})")).fines, std::optional<qint64>(-5));
        QCOMPARE(BalanceFinanceEntity::fromMap(Json::parse(R"({"account": "a", "church": "c", "balance": 150.75})")).balance, 150);
        const auto summary = ReportFinanceSummaryEntity::fromMap(Json::parse(R"({"totalIncome": 1999.99})"));
        QCOMPARE(summary.totalIncome, 1999);
        // A total that is absent reads as 0 and is no failure.
        QCOMPARE(summary.balance, 0);
        QCOMPARE(MonthlyResult::fromMap(Json::parse(R"({"cashOutflow": 350.5})")).cashOutflow, 350);
        const auto method = ReportFinancePaymentMethodEntity::fromMap(Json::parse(R"({"percentageOfTotal": 25})"));
        // The percentage stays a floating-point value, and a whole number in the JSON is accepted
        // for it.
        QCOMPARE(method.percentageOfTotal, 25.0);
        QVERIFY(method.mostUsedCategories.isEmpty() && method.mostUsedAccounts.isEmpty());
    }

    // The rows cover values of the wrong JSON kind and required parts that are missing or null. A
    // new row should break one thing only, since the test cannot tell which part of a document
    // raised the exception.
    void wrongKindsFail_data() {
        QTest::addColumn<std::function<void()>>("read");
        QTest::newRow("amount as text") << reading<TransactionFinanceEntity>(R"({"amount": "1999"})");
        QTest::newRow("status as number") << reading<TransactionFinanceEntity>(R"({"status": 3})");
        // Unlike the church, account or user, a referenced transaction must be a whole object. The
        // same holds for the auditors in the next row.
        QTest::newRow("reference by id") << reading<TransactionFinanceEntity>(R"({"transactionReference": "tx-2"})");
        QTest::newRow("auditor by id") << reading<TransactionFinanceEntity>(R"({"auditors": ["u-1"]})");
        QTest::newRow("tags as text") << reading<TransactionFinanceEntity>(R"({"tags": "a"})");
        QTest::newRow("account as number") << reading<TransactionFinanceEntity>(R"({"account": 7})");
        QTest::newRow("balance without account") << reading<BalanceFinanceEntity>(R"({"church": "c"})");
        // The account given by id is acceptable here, as acceptedEdges shows, so the null church
        // is what must fail.
        QTest::newRow("balance with null church") << reading<BalanceFinanceEntity>(R"({"account": "a", "church": null})");
        QTest::newRow("filters without categories") << reading<FiltersFinanceEntity>(R"({"accounts": [], "costCenters": []})");
        // The other two lists are present and empty, which leaves the bare account as the fault. A
        // transaction takes an account by id, but the filters need whole ones.
        QTest::newRow("filters with a bare account") << reading<FiltersFinanceEntity>(R"({"accounts": ["a"], "costCenters": [], "categories": []})");
        QTest::newRow("report without timeline") << reading<ReportFinanceEntity>(
            R"({"summary": {}, "categories": [], "costCenters": [], "accounts": [], "paymentMethods": []})");
        QTest::newRow("report total as text") << reading<ReportFinanceSummaryEntity>(R"({"totalIncome": "1999"})");
        QTest::newRow("statement without period") << reading<SurplusDeficitFinanceEntity>(R"({"incomes": [], "expenses": []})");
        QTest::newRow("overview without accounts") << reading<DashboardFinanceEntity>(
            R"({"monthlyResult": {}, "weeklyAccounts": {}, "twelveMonthCashFlow": []})");
        // A month without a title reads as an empty text, as acceptedEdges shows; a title of the
        // wrong kind must still fail.
        QTest::newRow("month title as number") << reading<CashFlowMonth>(R"({"title": 12})");
    }
    void wrongKindsFail() {
        QFETCH(std::function<void()>, read);
        // Any exception derived from std::exception passes, so readers are free to change the
        // exact type they throw.
        QVERIFY_THROWS_EXCEPTION(std::exception, read());
    }

    // Holds the inputs that lie just inside the limits of wrongKindsFail: only what a record truly
    // requires may cause a failure, and the rest falls back to a default.
    void acceptedEdges() {
        const auto balance = BalanceFinanceEntity::fromMap(Json::parse(R"({"account": "acc-1", "church": "ibe-001"})"));
        QCOMPARE(balance.account.id, std::optional<QString>("acc-1"));
        QCOMPARE(balance.year, 0);
        QVERIFY(balance.id.isEmpty() && !balance.owner);
        // The three lists may be empty, but leaving out the categories fails in wrongKindsFail.
        QVERIFY(FiltersFinanceEntity::fromMap(Json::parse(R"({"accounts": [], "costCenters": [], "categories": []})")).accounts.isEmpty());
        const auto month = CashFlowMonth::fromMap(Json::object());
        QCOMPARE(month.cumulativeProjectedBalance, 0);
        QVERIFY(month.title.isEmpty());
        QVERIFY(BankResourceEntity::fromMap(Json::object()).logo.isEmpty());
        // A trial-balance line keeps "_id" and writes it as "id"; none writes null.
        const auto line = TrialBalanceFinanceEntity::fromMap(Json::parse(R"({"_id": "cat-2", "name": "Ofertas"})"));
        QCOMPARE(line.id, std::optional<QString>("cat-2"));
        QVERIFY(line.toMap()["id"] == "cat-2" && !line.toMap().contains("_id"));
        QVERIFY(TrialBalanceFinanceEntity::fromMap(Json::object()).toMap()["id"].is_null());
        QCOMPARE(TrialBalanceFinanceEntity::fromMap(Json::object()).classification, QString());
    }

    // Key order inside metadata must not count, while the order of a list must: "same" swaps the
    // metadata keys and stays equal, "swapped" swaps the tags and does not.
    void equalityFollowsEveryField() {
        const auto a = TransactionFinanceEntity::fromMap(Json::parse(R"({"_id": "t", "tags": ["a", "b"], "metadata": {"x": 1, "y": 2}})"));
        const auto same = TransactionFinanceEntity::fromMap(Json::parse(R"({"_id": "t", "tags": ["a", "b"], "metadata": {"y": 2, "x": 1}})"));
        const auto swapped = TransactionFinanceEntity::fromMap(Json::parse(R"({"_id": "t", "tags": ["b", "a"], "metadata": {"x": 1, "y": 2}})"));
        QCOMPARE(a, same);
        QCOMPARE(qHash(a), qHash(same));
        QVERIFY(!(a == swapped));
        const Json filters = fixtures.message("finance/v1/transaction/filters");
        Json reordered = filters;
        // Needs at least two accounts in the fixture, and they must differ, or the swap changes
        // nothing and the last check fails.
        std::swap(reordered["accounts"][0], reordered["accounts"][1]);
        QCOMPARE(FiltersFinanceEntity::fromMap(filters), FiltersFinanceEntity::fromMap(filters));
        QVERIFY(!(FiltersFinanceEntity::fromMap(filters) == FiltersFinanceEntity::fromMap(reordered)));
    }

    // A nested record is printed in full inside its owner, an unset optional as null and an empty
    // list as [].
    void textFormListsEveryField() {
        const QString cc = CostCenterFinanceEntity::fromMap(Json::parse(R"({"title": "Jovens"})")).toString();
        QVERIFY2(cc.startsWith("CostCenterFinanceEntity(title: Jovens, church: Church("), qPrintable(cc));
        QVERIFY(cc.endsWith("description: null, id: null, owner: null, createdAt: null, updatedAt: null)"));
        QVERIFY(FiltersFinanceEntity::fromMap(Json::parse(R"({"accounts": [], "costCenters": [], "categories": []})")).toString() ==
                "FiltersFinanceEntity(accounts: [], costCenters: [], categories: [])");
    }

    // The metadata column holds JSON text that the test parses, so the row "null" stands for a
    // JSON null and not for a missing key.
    void installmentPosition_data() {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("shown");
        QTest::newRow("recurring") << R"({"recurrence": {"isRecurringTransaction": true, "installmentNumber": 3, "totalInstallments": 12}})" << "3/12";
        // The recurrence flag decides: with it false the text is "Única", even though an
        // installment number is present.
        QTest::newRow("single") << R"({"recurrence": {"isRecurringTransaction": false, "installmentNumber": 1}})" << "Única";
        QTest::newRow("no recurrence") << R"({"other": 1})" << "Única";
        QTest::newRow("no metadata") << "null" << "Única";
        // 1e300 is far beyond any 64-bit integer, so no installment number can be made from it. A
        // dash takes its place and the total is kept, giving "-/12".
        QTest::newRow("number beyond any count") << R"({"recurrence": {"isRecurringTransaction": true, "installmentNumber": 1e300, "totalInstallments": 12}})" << "-/12";
    }
    void installmentPosition() {
        QFETCH(QString, metadata);
        QFETCH(QString, shown);
        Json map{{"metadata", Json::parse(metadata.toStdString())}};
        QCOMPARE(TransactionFinanceEntity::fromMap(map).installmentText(), shown);
    }

    // Every fixture the gateway serves reads, and its records read back from their own maps.
    // Each reply is held in a local: a range over a member of a temporary would read freed memory.
    void fixturesRoundTrip() {
        const Json transactions = fixtures.message("finance/v1/transaction/list.post");
        for (const Json& t : transactions["items"]) QVERIFY(test::roundTrips<TransactionFinanceEntity>(t));
        // Puts the first sample transaction inside another one, so that a nested transaction is
        // also written and read back. It goes in whole because a bare id is refused for this
        // field.
        const Json withReference{{"_id", "tx-9"}, {"transactionReference", transactions["items"][0]}};
        QVERIFY(test::roundTrips<TransactionFinanceEntity>(withReference));
        const Json accounts = fixtures.message("finance/v1/account/list");
        for (const Json& a : accounts["items"]) QVERIFY(test::roundTrips<AccountFinanceEntity>(a));
        const Json categories = fixtures.message("finance/v1/category/list");
        for (const Json& c : categories["items"]) QVERIFY(test::roundTrips<CategoryFinanceEntity>(c));
        const Json costCentres = fixtures.message("finance/v1/costCenter/list");
        for (const Json& c : costCentres["items"]) QVERIFY(test::roundTrips<CostCenterFinanceEntity>(c));
        // The loop ranges over the call's result itself, which range-for keeps alive until it
        // ends. The paged replies above go through a local because their loops range over the
        // "items" inside the result.
        for (const Json& b : fixtures.message("finance/v1/account/bank-resource")) QVERIFY(test::roundTrips<BankResourceEntity>(b));
        for (const Json& l : fixtures.message("finance/v1/transaction/trial-balance.post")) QVERIFY(test::roundTrips<TrialBalanceFinanceEntity>(l));
        QVERIFY(test::roundTrips<BalanceFinanceEntity>(fixtures.message("finance/v1/balance/account")));
        QVERIFY(test::roundTrips<FiltersFinanceEntity>(fixtures.message("finance/v1/transaction/filters")));
        QVERIFY(test::roundTrips<DashboardFinanceEntity>(fixtures.message("finance/v1/dashboard.post")));
        QVERIFY(test::roundTrips<ReportFinanceEntity>(fixtures.message("finance/v1/transaction/reports.post")));
        QVERIFY(test::roundTrips<SurplusDeficitFinanceEntity>(fixtures.message("finance/v1/transaction/surplus-deficit.post")));
    }

    void copyWithReplacesOnlyWhatIsGiven() {
        const auto c = CategoryFinanceEntity::fromMap(Json::parse(R"({"name": "Ofertas", "description": "x", "icon": "i", "_id": "c"})"));
        // The description given is an optional that holds an empty text, so it counts as a
        // replacement: the copy has "" and not the former "x". Leaving the field out, as with the
        // cost centre below, keeps the old value.
        const auto cleared = c.copyWith({.description = std::optional<QString>(QString())});
        QCOMPARE(cleared.description, std::optional<QString>(QString()));
        QCOMPARE(cleared.name, c.name);
        QCOMPARE(c.copyWith({.name = "Dízimos"}).icon, QStringLiteral("i"));
        const auto cc = CostCenterFinanceEntity::fromMap(Json::parse(R"({"title": "A", "description": "d"})"));
        QCOMPARE(cc.copyWith({.title = "B"}).description, std::optional<QString>("d"));
    }
};

VELMAR_TEST_MAIN(TestFinanceRecords)
#include "tst_finance_records.moc"
