/*
 * Turns parsed JSON maps into the records behind the monthly finance dashboard. Control starts at
 * the dashboard's fromMap, which reads one figure itself and hands the nested month, week and
 * lists to shared readers, naming the record type as template argument. The flat records then fill
 * their members key by key, almost all through whole, into a local that is returned by value, so
 * no state is shared between calls. In each fromMap the shape check runs before the first key is
 * read.
 */
#include "core/features/finance/domain/entities/overview_records.h"

#include "core/features/finance/domain/entities/finance_readers.h"

namespace velmar {

using namespace velmar::json;
using finance_read::whole;

// Nothing is summed here: balance, result and the cumulative figures each come from their own key.
// A map with income 500, expense 200 and balance 250 gives balance 250, not 300.
MonthlyResult MonthlyResult::fromMap(const Json& map) {
    requireObject(map, "MonthlyResult");
    MonthlyResult r;
    r.openingBalance = whole(map, "openingBalance");
    r.income = whole(map, "income");
    r.expense = whole(map, "expense");
    r.balance = whole(map, "balance");
    r.openingCashflow = whole(map, "openingCashflow");
    r.cashInflow = whole(map, "cashInflow");
    r.cashOutflow = whole(map, "cashOutflow");
    r.cashflow = whole(map, "cashflow");
    r.projectedOpeningBalance = whole(map, "projectedOpeningBalance");
    r.accountsReceivable = whole(map, "accountsReceivable");
    r.accountsPayable = whole(map, "accountsPayable");
    r.projectedBalance = whole(map, "projectedBalance");
    r.transactionCountIncome = whole(map, "transactionCountIncome");
    r.transactionCountExpense = whole(map, "transactionCountExpense");
    r.result = whole(map, "result");
    r.cumulativeBalance = whole(map, "cumulativeBalance");
    r.cumulativeCashflow = whole(map, "cumulativeCashflow");
    r.cumulativeProjectedBalance = whole(map, "cumulativeProjectedBalance");
    return r;
}

// toPay and accountsPayable, like toReceive and accountsReceivable, are separate keys; neither is
// a fallback for the other.
WeeklyAccounts WeeklyAccounts::fromMap(const Json& map) {
    requireObject(map, "WeeklyAccounts");
    WeeklyAccounts r;
    r.toPay = whole(map, "toPay");
    r.toReceive = whole(map, "toReceive");
    r.overdue = whole(map, "overdue");
    r.accountsReceivable = whole(map, "accountsReceivable");
    r.accountsPayable = whole(map, "accountsPayable");
    return r;
}

// Reads the same keys as MonthlyResult except result, which a series month does not carry, and
// adds year, month and title.
CashFlowMonth CashFlowMonth::fromMap(const Json& map) {
    requireObject(map, "CashFlowMonth");
    CashFlowMonth r;
    r.year = whole(map, "year");
    r.month = whole(map, "month");
    // The one text member of this record, hence readText with a braced key list instead of whole.
    r.title = readText(map, {"title"});
    r.openingBalance = whole(map, "openingBalance");
    r.income = whole(map, "income");
    r.expense = whole(map, "expense");
    r.balance = whole(map, "balance");
    r.openingCashflow = whole(map, "openingCashflow");
    r.cashInflow = whole(map, "cashInflow");
    r.cashOutflow = whole(map, "cashOutflow");
    r.cashflow = whole(map, "cashflow");
    r.projectedOpeningBalance = whole(map, "projectedOpeningBalance");
    r.accountsReceivable = whole(map, "accountsReceivable");
    r.accountsPayable = whole(map, "accountsPayable");
    r.projectedBalance = whole(map, "projectedBalance");
    r.transactionCountIncome = whole(map, "transactionCountIncome");
    r.transactionCountExpense = whole(map, "transactionCountExpense");
    r.cumulativeBalance = whole(map, "cumulativeBalance");
    r.cumulativeCashflow = whole(map, "cumulativeCashflow");
    r.cumulativeProjectedBalance = whole(map, "cumulativeProjectedBalance");
    return r;
}

DashboardFinanceEntity DashboardFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "DashboardFinanceEntity");
    DashboardFinanceEntity r;
    r.generalBalance = whole(map, "generalBalance");
    r.monthlyResult = record::readNested<MonthlyResult>(map, "monthlyResult");
    r.weeklyAccounts = record::readNested<WeeklyAccounts>(map, "weeklyAccounts");
    // The template argument fixes the element type, so it has to match the member's QList type.
    r.twelveMonthCashFlow = finance_read::requiredList<CashFlowMonth>(map, "twelveMonthCashFlow");
    r.accounts = finance_read::requiredList<AccountFinanceEntity>(map, "accounts");
    return r;
}

}  // namespace velmar
