/*
 * Turns parsed JSON maps into the records for three finance reports: the transaction report, the
 * income statement and the trial balance. The two larger ones read a nested record and several
 * lists through shared readers, with the record type as template argument, while the flat ones
 * fill their members key by key. Amounts and counts go through whole, names and dates through
 * readText. Totals, averages and percentages are taken from the map and not worked out from the
 * lists beside them.
 */
#include "core/features/finance/domain/entities/report_records.h"

#include "core/features/finance/domain/entities/finance_readers.h"

namespace velmar {

using namespace velmar::json;
using finance_read::whole;

// The summary has its own keys and is not added up from categories or timeline, so the two can
// differ if the source data does.
ReportFinanceSummaryEntity ReportFinanceSummaryEntity::fromMap(const Json& map) {
    requireObject(map, "ReportFinanceSummaryEntity");
    ReportFinanceSummaryEntity r;
    r.totalTransactions = whole(map, "totalTransactions");
    r.totalIncome = whole(map, "totalIncome");
    r.totalExpense = whole(map, "totalExpense");
    r.balance = whole(map, "balance");
    return r;
}

ReportFinanceTimelineEntity ReportFinanceTimelineEntity::fromMap(const Json& map) {
    requireObject(map, "ReportFinanceTimelineEntity");
    ReportFinanceTimelineEntity r;
    // The date stays text; no calendar type is built from it.
    r.date = readText(map, {"date"});
    r.income = whole(map, "income");
    r.expense = whole(map, "expense");
    r.transactionCount = whole(map, "transactionCount");
    return r;
}

// totalAmount is read on its own and is not formed from income and expense, whichever way the
// source relates them.
ReportFinanceCategoryEntity ReportFinanceCategoryEntity::fromMap(const Json& map) {
    requireObject(map, "ReportFinanceCategoryEntity");
    ReportFinanceCategoryEntity r;
    r.id = readText(map, {"id"});
    r.name = readText(map, {"name"});
    r.totalAmount = whole(map, "totalAmount");
    r.income = whole(map, "income");
    r.expense = whole(map, "expense");
    r.transactionCount = whole(map, "transactionCount");
    return r;
}

// Same keys as the category record, kept as a separate function because the two are separate types
// with their own names for the shape check.
ReportFinanceCostCenterEntity ReportFinanceCostCenterEntity::fromMap(const Json& map) {
    requireObject(map, "ReportFinanceCostCenterEntity");
    ReportFinanceCostCenterEntity r;
    r.id = readText(map, {"id"});
    r.name = readText(map, {"name"});
    r.totalAmount = whole(map, "totalAmount");
    r.income = whole(map, "income");
    r.expense = whole(map, "expense");
    r.transactionCount = whole(map, "transactionCount");
    return r;
}

ReportFinanceAccountEntity ReportFinanceAccountEntity::fromMap(const Json& map) {
    requireObject(map, "ReportFinanceAccountEntity");
    ReportFinanceAccountEntity r;
    r.id = readText(map, {"id"});
    r.name = readText(map, {"name"});
    r.totalAmount = whole(map, "totalAmount");
    r.income = whole(map, "income");
    r.expense = whole(map, "expense");
    r.transactionCount = whole(map, "transactionCount");
    // Paid and open counts are not checked against transactionCount; all three are stored as read.
    r.paidTransactions = whole(map, "paidTransactions");
    r.openTransactions = whole(map, "openTransactions");
    r.averageTransactionValue = whole(map, "averageTransactionValue");
    return r;
}

// Serves both most-used lists of a payment method, so it carries only a name, a count and an
// amount, with no id to link back to a category or account.
ReportFinancePaymentMethodUsedItemEntity ReportFinancePaymentMethodUsedItemEntity::fromMap(const Json& map) {
    requireObject(map, "ReportFinancePaymentMethodUsedItemEntity");
    ReportFinancePaymentMethodUsedItemEntity r;
    r.name = readText(map, {"name"});
    r.count = whole(map, "count");
    r.totalAmount = whole(map, "totalAmount");
    return r;
}

ReportFinancePaymentMethodEntity ReportFinancePaymentMethodEntity::fromMap(const Json& map) {
    requireObject(map, "ReportFinancePaymentMethodEntity");
    ReportFinancePaymentMethodEntity r;
    r.id = readText(map, {"id"});
    r.name = readText(map, {"name"});
    r.totalAmount = whole(map, "totalAmount");
    r.income = whole(map, "income");
    r.expense = whole(map, "expense");
    r.transactionCount = whole(map, "transactionCount");
    r.averageValue = whole(map, "averageValue");
    // A percentage can have a fraction, so it bypasses whole. When the reader yields no value the
    // result is 0.0, which later code cannot tell from a real share of zero.
    r.percentageOfTotal = readOptDouble(map, {"percentageOfTotal"}).value_or(0.0);
    // These two lists use readList with an explicit element reader, whereas the lists of
    // ReportFinanceEntity use requiredList. Keep that distinction when adding a list here.
    r.mostUsedCategories = readList<ReportFinancePaymentMethodUsedItemEntity>(map, {"mostUsedCategories"}, finance_read::objectOf<ReportFinancePaymentMethodUsedItemEntity>);
    r.mostUsedAccounts = readList<ReportFinancePaymentMethodUsedItemEntity>(map, {"mostUsedAccounts"}, finance_read::objectOf<ReportFinancePaymentMethodUsedItemEntity>);
    return r;
}

// Reads the summary and five independent lists. No list is cross-checked against another, so their
// order in this function does not affect the result.
ReportFinanceEntity ReportFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "ReportFinanceEntity");
    ReportFinanceEntity r;
    r.summary = record::readNested<ReportFinanceSummaryEntity>(map, "summary");
    r.categories = finance_read::requiredList<ReportFinanceCategoryEntity>(map, "categories");
    r.costCenters = finance_read::requiredList<ReportFinanceCostCenterEntity>(map, "costCenters");
    r.accounts = finance_read::requiredList<ReportFinanceAccountEntity>(map, "accounts");
    r.paymentMethods = finance_read::requiredList<ReportFinancePaymentMethodEntity>(map, "paymentMethods");
    r.timeline = finance_read::requiredList<ReportFinanceTimelineEntity>(map, "timeline");
    return r;
}

SurplusDeficitPeriodFinanceEntity SurplusDeficitPeriodFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "SurplusDeficitPeriodFinanceEntity");
    SurplusDeficitPeriodFinanceEntity r;
    r.startDate = readText(map, {"startDate"});
    r.endDate = readText(map, {"endDate"});
    return r;
}

// Used for incomes and expenses alike. The item does not record which side it belongs to; only the
// list it sits in tells.
SurplusDeficitItemFinanceEntity SurplusDeficitItemFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "SurplusDeficitItemFinanceEntity");
    SurplusDeficitItemFinanceEntity r;
    r.category = readText(map, {"category"});
    r.amount = whole(map, "amount");
    return r;
}

SurplusDeficitFinanceEntity SurplusDeficitFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "SurplusDeficitFinanceEntity");
    SurplusDeficitFinanceEntity r;
    r.period = record::readNested<SurplusDeficitPeriodFinanceEntity>(map, "period");
    r.totalIncome = whole(map, "totalIncome");
    r.totalExpense = whole(map, "totalExpense");
    // Taken as sent: totalIncome 900, totalExpense 400 and result 450 give 450, not 500.
    r.result = whole(map, "result");
    r.incomes = finance_read::requiredList<SurplusDeficitItemFinanceEntity>(map, "incomes");
    r.expenses = finance_read::requiredList<SurplusDeficitItemFinanceEntity>(map, "expenses");
    return r;
}

TrialBalanceFinanceEntity TrialBalanceFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "TrialBalanceFinanceEntity");
    TrialBalanceFinanceEntity r;
    r.name = readText(map, {"name"});
    r.classification = readText(map, {"classification"});
    // The optional reader keeps an absent type distinct from an empty one, which readText's plain
    // QString could not express.
    r.type = readOptText(map, {"type"});
    // Accepts the identifier under either of two keys. A line that arrives with only _id lands in
    // the same member, which fieldList then names id.
    r.id = readOptText(map, {"id", "_id"});
    r.debit = whole(map, "debit");
    r.credit = whole(map, "credit");
    r.finalBalance = whole(map, "finalBalance");
    return r;
}

}  // namespace velmar
