/*
 * Declares the value records for the finance reports, from single lines up to the whole
 * transaction report, the income statement and the trial balance. Each record is built by its
 * static fromMap, and its fieldList gives the key for each member. Conversion to a map, JSON or
 * text, equality and hashing are thin wrappers over shared record helpers. The small records are
 * declared before the ones that hold them, since a member or QList of a record needs its type
 * first. Adding a member means touching the declaration, fromMap and fieldList together.
 */
#pragma once


#include "core/shared/domain/record_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

namespace velmar {

// Totals of a report's period; cents.
struct ReportFinanceSummaryEntity {
    // Integers throughout, so amounts stay exact: 1999 cents stands for 19.99.
    qint64 totalTransactions = 0;
    qint64 totalIncome = 0;
    qint64 totalExpense = 0;
    qint64 balance = 0;

    // Returns a fresh record by value, so the caller owns it outright and it keeps no tie to the
    // map.
    static ReportFinanceSummaryEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    // Serialises by way of toMap, so a change in the map's content shows up in the JSON text as
    // well.
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Names must match the strings read in fromMap. If one side said balance and the other total,
    // a record written out and read back would lose that figure.
    static auto fieldList() {
        return record::fieldsOf(
            "ReportFinanceSummaryEntity",
            record::field("totalTransactions", &ReportFinanceSummaryEntity::totalTransactions),
            record::field("totalIncome", &ReportFinanceSummaryEntity::totalIncome),
            record::field("totalExpense", &ReportFinanceSummaryEntity::totalExpense),
            record::field("balance", &ReportFinanceSummaryEntity::balance));
    }
    // Takes a different helper from toJson, so its text should not be fed back to a JSON parser.
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ReportFinanceSummaryEntity& other) const { return record::equal(*this, other); }
};

// One date of a report's timeline.
struct ReportFinanceTimelineEntity {
    // A QString with no default beyond the empty string, so an empty date is also what a
    // default-built entry holds.
    QString date;
    qint64 income = 0;
    qint64 expense = 0;
    // A number of transactions, unlike the two amounts above it.
    qint64 transactionCount = 0;

    static ReportFinanceTimelineEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Four entries for four members; a member left out here would be unknown to any code that goes
    // by this list.
    static auto fieldList() {
        return record::fieldsOf(
            "ReportFinanceTimelineEntity",
            record::field("date", &ReportFinanceTimelineEntity::date),
            record::field("income", &ReportFinanceTimelineEntity::income),
            record::field("expense", &ReportFinanceTimelineEntity::expense),
            record::field("transactionCount", &ReportFinanceTimelineEntity::transactionCount));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ReportFinanceTimelineEntity& other) const { return record::equal(*this, other); }
};

// A category's share of a report.
struct ReportFinanceCategoryEntity {
    // Text identifier, kept next to the display name so that two categories with the same name
    // remain distinct.
    QString id;
    QString name;
    // Stored beside income and expense without any check that the three fit together; code that
    // edits one has to take care of the others.
    qint64 totalAmount = 0;
    qint64 income = 0;
    qint64 expense = 0;
    qint64 transactionCount = 0;

    static ReportFinanceCategoryEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The member pointers are typed, so a number and a text can sit in the same list without
    // casts.
    static auto fieldList() {
        return record::fieldsOf(
            "ReportFinanceCategoryEntity",
            record::field("id", &ReportFinanceCategoryEntity::id),
            record::field("name", &ReportFinanceCategoryEntity::name),
            record::field("totalAmount", &ReportFinanceCategoryEntity::totalAmount),
            record::field("income", &ReportFinanceCategoryEntity::income),
            record::field("expense", &ReportFinanceCategoryEntity::expense),
            record::field("transactionCount", &ReportFinanceCategoryEntity::transactionCount));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ReportFinanceCategoryEntity& other) const { return record::equal(*this, other); }
};

// A cost centre's share of a report.
struct ReportFinanceCostCenterEntity {
    // Same members as the category record, yet a type of its own, so the compiler rejects a cost
    // centre placed in the list of categories.
    QString id;
    QString name;
    qint64 totalAmount = 0;
    qint64 income = 0;
    qint64 expense = 0;
    qint64 transactionCount = 0;

    static ReportFinanceCostCenterEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The pointers must name this type and not the category record; since the two lists look
    // alike, check this when copying lines between them.
    static auto fieldList() {
        return record::fieldsOf(
            "ReportFinanceCostCenterEntity",
            record::field("id", &ReportFinanceCostCenterEntity::id),
            record::field("name", &ReportFinanceCostCenterEntity::name),
            record::field("totalAmount", &ReportFinanceCostCenterEntity::totalAmount),
            record::field("income", &ReportFinanceCostCenterEntity::income),
            record::field("expense", &ReportFinanceCostCenterEntity::expense),
            record::field("transactionCount", &ReportFinanceCostCenterEntity::transactionCount));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ReportFinanceCostCenterEntity& other) const { return record::equal(*this, other); }
};

// An account's share of a report.
struct ReportFinanceAccountEntity {
    // Starts with the same six members as the category and cost centre records, then adds the two
    // state counts and an average.
    QString id;
    QString name;
    qint64 totalAmount = 0;
    qint64 income = 0;
    qint64 expense = 0;
    qint64 transactionCount = 0;
    // Both are counts. They come from separate keys, so neither is worked out as transactionCount
    // minus the other.
    qint64 paidTransactions = 0;
    qint64 openTransactions = 0;
    // A whole number, so an average such as 1000 / 3 has no exact value here. Multiplying it by
    // transactionCount need not give totalAmount back: 333 times 3 is 999.
    qint64 averageTransactionValue = 0;

    static ReportFinanceAccountEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Written out in full, including the six members shared with other records, because the
    // records have no common base class.
    static auto fieldList() {
        return record::fieldsOf(
            "ReportFinanceAccountEntity",
            record::field("id", &ReportFinanceAccountEntity::id),
            record::field("name", &ReportFinanceAccountEntity::name),
            record::field("totalAmount", &ReportFinanceAccountEntity::totalAmount),
            record::field("income", &ReportFinanceAccountEntity::income),
            record::field("expense", &ReportFinanceAccountEntity::expense),
            record::field("transactionCount", &ReportFinanceAccountEntity::transactionCount),
            record::field("paidTransactions", &ReportFinanceAccountEntity::paidTransactions),
            record::field("openTransactions", &ReportFinanceAccountEntity::openTransactions),
            record::field("averageTransactionValue", &ReportFinanceAccountEntity::averageTransactionValue));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ReportFinanceAccountEntity& other) const { return record::equal(*this, other); }
};

// A category or account used most with a payment method.
struct ReportFinancePaymentMethodUsedItemEntity {
    // The only identification of the item, so two entries with the same name can be told apart
    // only by their place in the list.
    QString name;
    // Paired with totalAmount below: this one is a number of uses, the other an amount.
    qint64 count = 0;
    qint64 totalAmount = 0;

    static ReportFinancePaymentMethodUsedItemEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The name given here is the full type name, although JSON lists of these items appear under
    // mostUsedCategories and mostUsedAccounts.
    static auto fieldList() {
        return record::fieldsOf(
            "ReportFinancePaymentMethodUsedItemEntity",
            record::field("name", &ReportFinancePaymentMethodUsedItemEntity::name),
            record::field("count", &ReportFinancePaymentMethodUsedItemEntity::count),
            record::field("totalAmount", &ReportFinancePaymentMethodUsedItemEntity::totalAmount));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ReportFinancePaymentMethodUsedItemEntity& other) const { return record::equal(*this, other); }
};

// A payment method's share of a report; `name` is the method's key.
struct ReportFinancePaymentMethodEntity {
    // Separate from name, which existing code treats as a key; both are read from the map, and
    // neither stands in for the other.
    QString id;
    QString name;
    qint64 totalAmount = 0;
    qint64 income = 0;
    qint64 expense = 0;
    qint64 transactionCount = 0;
    // An integer like the account record's average, so it cannot hold part of a unit.
    qint64 averageValue = 0;
    // The only floating-point member in this header. It is 0.0 both for a real zero and when the
    // map gives no value; fromMap does not scale or clamp it.
    double percentageOfTotal = 0.0;
    // Both lists share one item type, so swapping them would still compile; the key in fromMap is
    // what keeps categories and accounts apart.
    QList<ReportFinancePaymentMethodUsedItemEntity> mostUsedCategories;
    QList<ReportFinancePaymentMethodUsedItemEntity> mostUsedAccounts;

    static ReportFinancePaymentMethodEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Mixes text, integers, a double and two lists of records, so the shared helpers have to
    // handle each of these member types.
    static auto fieldList() {
        return record::fieldsOf(
            "ReportFinancePaymentMethodEntity",
            record::field("id", &ReportFinancePaymentMethodEntity::id),
            record::field("name", &ReportFinancePaymentMethodEntity::name),
            record::field("totalAmount", &ReportFinancePaymentMethodEntity::totalAmount),
            record::field("income", &ReportFinancePaymentMethodEntity::income),
            record::field("expense", &ReportFinancePaymentMethodEntity::expense),
            record::field("transactionCount", &ReportFinancePaymentMethodEntity::transactionCount),
            record::field("averageValue", &ReportFinancePaymentMethodEntity::averageValue),
            record::field("percentageOfTotal", &ReportFinancePaymentMethodEntity::percentageOfTotal),
            record::field("mostUsedCategories", &ReportFinancePaymentMethodEntity::mostUsedCategories),
            record::field("mostUsedAccounts", &ReportFinancePaymentMethodEntity::mostUsedAccounts));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ReportFinancePaymentMethodEntity& other) const { return record::equal(*this, other); }
};

// The transaction report of a period.
struct ReportFinanceEntity {
    // Held by value, so there is always a summary, at worst one with zeros; there is no null state
    // to test for.
    ReportFinanceSummaryEntity summary;
    // The four breakdowns and the timeline are independent lists. Adding their totals together
    // would count the same transactions several times over if each covers the whole period.
    QList<ReportFinanceCategoryEntity> categories;
    QList<ReportFinanceCostCenterEntity> costCenters;
    QList<ReportFinanceAccountEntity> accounts;
    QList<ReportFinancePaymentMethodEntity> paymentMethods;
    // Entries keep no index or link to their neighbours, so code that needs dates in sequence must
    // look at each entry's date.
    QList<ReportFinanceTimelineEntity> timeline;

    static ReportFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Only the top-level keys are listed; the keys within each element come from that element
    // type's own fieldList.
    static auto fieldList() {
        return record::fieldsOf(
            "ReportFinanceEntity",
            record::field("summary", &ReportFinanceEntity::summary),
            record::field("categories", &ReportFinanceEntity::categories),
            record::field("costCenters", &ReportFinanceEntity::costCenters),
            record::field("accounts", &ReportFinanceEntity::accounts),
            record::field("paymentMethods", &ReportFinanceEntity::paymentMethods),
            record::field("timeline", &ReportFinanceEntity::timeline));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ReportFinanceEntity& other) const { return record::equal(*this, other); }
};

// The period the service applied, echoed.
struct SurplusDeficitPeriodFinanceEntity {
    // Both ends are plain text, and fromMap neither compares them nor puts them in order.
    QString startDate;
    QString endDate;

    static SurplusDeficitPeriodFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Lists start before end, matching the declaration.
    static auto fieldList() {
        return record::fieldsOf(
            "SurplusDeficitPeriodFinanceEntity",
            record::field("startDate", &SurplusDeficitPeriodFinanceEntity::startDate),
            record::field("endDate", &SurplusDeficitPeriodFinanceEntity::endDate));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const SurplusDeficitPeriodFinanceEntity& other) const { return record::equal(*this, other); }
};

// One category's line of the income statement.
struct SurplusDeficitItemFinanceEntity {
    // A category's name or key as text, with no separate identifier as in the transaction report.
    QString category;
    // Carries no marker for income or expense. The sign is kept as received, so the enclosing list
    // decides how the amount is to be read.
    qint64 amount = 0;

    static SurplusDeficitItemFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // One description serves both sides of the statement, so a key changed here changes for
    // incomes and expenses together.
    static auto fieldList() {
        return record::fieldsOf(
            "SurplusDeficitItemFinanceEntity",
            record::field("category", &SurplusDeficitItemFinanceEntity::category),
            record::field("amount", &SurplusDeficitItemFinanceEntity::amount));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const SurplusDeficitItemFinanceEntity& other) const { return record::equal(*this, other); }
};

// The simplified income statement of a period.
struct SurplusDeficitFinanceEntity {
    // Nested by value, so copying the statement copies its period too.
    SurplusDeficitPeriodFinanceEntity period;
    qint64 totalIncome = 0;
    qint64 totalExpense = 0;
    // An independent value, not a function of the two totals. Code that changes a total has to set
    // this as well if they are to agree.
    qint64 result = 0;
    // Two lists of the same type, told apart only by member and key, so take care not to exchange
    // them in fromMap or fieldList.
    QList<SurplusDeficitItemFinanceEntity> incomes;
    QList<SurplusDeficitItemFinanceEntity> expenses;

    static SurplusDeficitFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Lists the nested period and both item lists alongside the totals, so one list describes the
    // whole statement.
    static auto fieldList() {
        return record::fieldsOf(
            "SurplusDeficitFinanceEntity",
            record::field("period", &SurplusDeficitFinanceEntity::period),
            record::field("totalIncome", &SurplusDeficitFinanceEntity::totalIncome),
            record::field("totalExpense", &SurplusDeficitFinanceEntity::totalExpense),
            record::field("result", &SurplusDeficitFinanceEntity::result),
            record::field("incomes", &SurplusDeficitFinanceEntity::incomes),
            record::field("expenses", &SurplusDeficitFinanceEntity::expenses));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const SurplusDeficitFinanceEntity& other) const { return record::equal(*this, other); }
};

// One line of the trial balance; lines of equal `classification` form a group.
struct TrialBalanceFinanceEntity {
    // Plain text members come first. They have no unset state, unlike the two optionals below.
    QString name;
    QString classification;
    // An empty optional means that the map gave no value. Test it before dereferencing, since
    // reading an empty std::optional with * is undefined behaviour.
    std::optional<QString> type;
    // Filled from id or _id but described in fieldList only as id, so the key it arrived under is
    // not kept.
    std::optional<QString> id;
    qint64 debit = 0;
    qint64 credit = 0;
    // Read from its own key and not computed as debit minus credit, so the sign convention is the
    // source's.
    qint64 finalBalance = 0;

    static TrialBalanceFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The optionals are listed by member pointer like the rest, so the shared helpers see the
    // std::optional itself and can tell unset from empty text.
    static auto fieldList() {
        return record::fieldsOf(
            "TrialBalanceFinanceEntity",
            record::field("name", &TrialBalanceFinanceEntity::name),
            record::field("classification", &TrialBalanceFinanceEntity::classification),
            record::field("type", &TrialBalanceFinanceEntity::type),
            record::field("id", &TrialBalanceFinanceEntity::id),
            record::field("debit", &TrialBalanceFinanceEntity::debit),
            record::field("credit", &TrialBalanceFinanceEntity::credit),
            record::field("finalBalance", &TrialBalanceFinanceEntity::finalBalance));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares whole records through the shared helper, so it is not a test for the same group;
    // for that, compare classification.
    bool operator==(const TrialBalanceFinanceEntity& other) const { return record::equal(*this, other); }
};

// One overload for each record in this header, so a new record type needs its own line here before
// it can be a QHash key or QSet element. The seed is passed on so that the container's own seed
// takes part in the result.
inline size_t qHash(const ReportFinanceSummaryEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const ReportFinanceTimelineEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const ReportFinanceCategoryEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const ReportFinanceCostCenterEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const ReportFinanceAccountEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const ReportFinancePaymentMethodUsedItemEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const ReportFinancePaymentMethodEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const ReportFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const SurplusDeficitPeriodFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const SurplusDeficitItemFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const SurplusDeficitFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
// Because the hash is taken from the record, changing a copy does not move an entry already stored
// in a container; remove the old key and insert the new one.
inline size_t qHash(const TrialBalanceFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
