/*
 * Declares the value records for the finance dashboard: a month's result, a week's bills, one
 * month of the cash flow series, and the record that holds them together with the accounts. Data
 * comes in through the static fromMap functions and goes out through toMap, toJson and toString.
 * Each record lists its key and member pairs in fieldList, and the output, equality and hash
 * functions are one-line calls into shared record helpers. A new member therefore needs a
 * declaration, a line in fromMap and an entry in fieldList.
 */
#pragma once

#include "core/features/finance/domain/entities/ledger_records.h"
#include "core/shared/domain/record_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

namespace velmar {

// The requested month under the three views; cents.
struct MonthlyResult {
    // The first twelve members form three runs of four: an opening figure, what comes in, what
    // goes out, and the closing figure. Amounts are integers, so 12345 cents stands for 123.45 and
    // no binary fraction creeps into sums.
    qint64 openingBalance = 0;
    qint64 income = 0;
    qint64 expense = 0;
    qint64 balance = 0;
    qint64 openingCashflow = 0;
    qint64 cashInflow = 0;
    qint64 cashOutflow = 0;
    qint64 cashflow = 0;
    qint64 projectedOpeningBalance = 0;
    qint64 accountsReceivable = 0;
    qint64 accountsPayable = 0;
    qint64 projectedBalance = 0;
    // Counts of transactions, not cents, so they must not be formatted or added as money.
    qint64 transactionCountIncome = 0;
    qint64 transactionCountExpense = 0;
    // Read from its own key, separately from balance; CashFlowMonth has no counterpart.
    qint64 result = 0;
    // The three cumulative members follow the same order as the runs above: balance, cashflow,
    // projected balance.
    qint64 cumulativeBalance = 0;
    qint64 cumulativeCashflow = 0;
    qint64 cumulativeProjectedBalance = 0;

    // Builds a new record and leaves the map untouched. It starts from the zero initialisers
    // above, so a member without a line in fromMap would stay 0 unnoticed.
    static MonthlyResult fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Pairs each key with a pointer to its member. The compiler checks the pointers but not the
    // strings, so a key must be spelled as in fromMap for a value to be written under the name it
    // is read from. The deduced return type keeps the body in the header, where callers can see
    // it.
    static auto fieldList() {
        return record::fieldsOf(
            "MonthlyResult",
            record::field("openingBalance", &MonthlyResult::openingBalance),
            record::field("income", &MonthlyResult::income),
            record::field("expense", &MonthlyResult::expense),
            record::field("balance", &MonthlyResult::balance),
            record::field("openingCashflow", &MonthlyResult::openingCashflow),
            record::field("cashInflow", &MonthlyResult::cashInflow),
            record::field("cashOutflow", &MonthlyResult::cashOutflow),
            record::field("cashflow", &MonthlyResult::cashflow),
            record::field("projectedOpeningBalance", &MonthlyResult::projectedOpeningBalance),
            record::field("accountsReceivable", &MonthlyResult::accountsReceivable),
            record::field("accountsPayable", &MonthlyResult::accountsPayable),
            record::field("projectedBalance", &MonthlyResult::projectedBalance),
            record::field("transactionCountIncome", &MonthlyResult::transactionCountIncome),
            record::field("transactionCountExpense", &MonthlyResult::transactionCountExpense),
            record::field("result", &MonthlyResult::result),
            record::field("cumulativeBalance", &MonthlyResult::cumulativeBalance),
            record::field("cumulativeCashflow", &MonthlyResult::cumulativeCashflow),
            record::field("cumulativeProjectedBalance", &MonthlyResult::cumulativeProjectedBalance));
    }
    QString toString() const { return record::textOf(*this); }
    // Has to agree with qHash below: two records that compare equal must hash alike, or QHash and
    // QSet lookups miss.
    bool operator==(const MonthlyResult& other) const { return record::equal(*this, other); }
};

// The bills of the current week.
struct WeeklyAccounts {
    // All five members are plain integers that default to 0, so a default-built record cannot be
    // told apart from a week with no bills.
    qint64 toPay = 0;
    qint64 toReceive = 0;
    qint64 overdue = 0;
    qint64 accountsReceivable = 0;
    qint64 accountsPayable = 0;

    static WeeklyAccounts fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The first argument is the record's name, the same literal that fromMap passes to
    // requireObject; a rename has to change both.
    static auto fieldList() {
        return record::fieldsOf(
            "WeeklyAccounts",
            record::field("toPay", &WeeklyAccounts::toPay),
            record::field("toReceive", &WeeklyAccounts::toReceive),
            record::field("overdue", &WeeklyAccounts::overdue),
            record::field("accountsReceivable", &WeeklyAccounts::accountsReceivable),
            record::field("accountsPayable", &WeeklyAccounts::accountsPayable));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const WeeklyAccounts& other) const { return record::equal(*this, other); }
};

// One month of the twelve-month series.
struct CashFlowMonth {
    // Year and month are stored as separate integers and are not checked against a calendar range
    // in fromMap.
    qint64 year = 0;
    qint64 month = 0;
    // Taken from the map as text and not built from year and month, so changing those two leaves
    // the title as it was.
    QString title;
    qint64 openingBalance = 0;
    qint64 income = 0;
    qint64 expense = 0;
    qint64 balance = 0;
    qint64 openingCashflow = 0;
    qint64 cashInflow = 0;
    qint64 cashOutflow = 0;
    qint64 cashflow = 0;
    qint64 projectedOpeningBalance = 0;
    qint64 accountsReceivable = 0;
    qint64 accountsPayable = 0;
    qint64 projectedBalance = 0;
    // Counts again, placed between the amounts and the cumulative figures as in MonthlyResult, but
    // with no result after them.
    qint64 transactionCountIncome = 0;
    qint64 transactionCountExpense = 0;
    qint64 cumulativeBalance = 0;
    qint64 cumulativeCashflow = 0;
    qint64 cumulativeProjectedBalance = 0;

    static CashFlowMonth fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Keeps the declaration order, which makes it easy to compare the list with the members above
    // and spot a missing one.
    static auto fieldList() {
        return record::fieldsOf(
            "CashFlowMonth",
            record::field("year", &CashFlowMonth::year),
            record::field("month", &CashFlowMonth::month),
            record::field("title", &CashFlowMonth::title),
            record::field("openingBalance", &CashFlowMonth::openingBalance),
            record::field("income", &CashFlowMonth::income),
            record::field("expense", &CashFlowMonth::expense),
            record::field("balance", &CashFlowMonth::balance),
            record::field("openingCashflow", &CashFlowMonth::openingCashflow),
            record::field("cashInflow", &CashFlowMonth::cashInflow),
            record::field("cashOutflow", &CashFlowMonth::cashOutflow),
            record::field("cashflow", &CashFlowMonth::cashflow),
            record::field("projectedOpeningBalance", &CashFlowMonth::projectedOpeningBalance),
            record::field("accountsReceivable", &CashFlowMonth::accountsReceivable),
            record::field("accountsPayable", &CashFlowMonth::accountsPayable),
            record::field("projectedBalance", &CashFlowMonth::projectedBalance),
            record::field("transactionCountIncome", &CashFlowMonth::transactionCountIncome),
            record::field("transactionCountExpense", &CashFlowMonth::transactionCountExpense),
            record::field("cumulativeBalance", &CashFlowMonth::cumulativeBalance),
            record::field("cumulativeCashflow", &CashFlowMonth::cumulativeCashflow),
            record::field("cumulativeProjectedBalance", &CashFlowMonth::cumulativeProjectedBalance));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CashFlowMonth& other) const { return record::equal(*this, other); }
};

// The finance overview of one month.
struct DashboardFinanceEntity {
    // Stands apart from monthlyResult: it has a key of its own at the top level and is not derived
    // from the month's balance.
    qint64 generalBalance = 0;
    MonthlyResult monthlyResult;
    WeeklyAccounts weeklyAccounts;
    // No expected length is passed to the reader, so code that walks or indexes this list should
    // go by its size, not by twelve.
    QList<CashFlowMonth> twelveMonthCashFlow;
    // The element type comes in through the includes, unlike the other nested records, which are
    // declared above.
    QList<AccountFinanceEntity> accounts;

    static DashboardFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Nested records and lists are listed just like plain numbers; the shared helpers tell them
    // apart by the type of the member pointer.
    static auto fieldList() {
        return record::fieldsOf(
            "DashboardFinanceEntity",
            record::field("generalBalance", &DashboardFinanceEntity::generalBalance),
            record::field("monthlyResult", &DashboardFinanceEntity::monthlyResult),
            record::field("weeklyAccounts", &DashboardFinanceEntity::weeklyAccounts),
            record::field("twelveMonthCashFlow", &DashboardFinanceEntity::twelveMonthCashFlow),
            record::field("accounts", &DashboardFinanceEntity::accounts));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const DashboardFinanceEntity& other) const { return record::equal(*this, other); }
};

// These overloads sit in the same namespace as the records so that Qt's containers find them by
// argument-dependent lookup. They are inline because the header is included from more than one
// source file.
inline size_t qHash(const MonthlyResult& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const WeeklyAccounts& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const CashFlowMonth& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const DashboardFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
