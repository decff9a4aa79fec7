/*
 * Reads the monthly balance and the transaction filter's choices from JSON. Both refuse a map that
 * is not an object, then fill a default record through the shared readers. The balance is lenient
 * about its figures, where an absent number gives 0, while the filter insists on its three lists.
 */
#include "core/features/finance/domain/entities/balance_records.h"

#include "core/features/finance/domain/entities/finance_readers.h"

namespace velmar {

using namespace velmar::json;
using finance_read::whole;

BalanceFinanceEntity BalanceFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "BalanceFinanceEntity");
    BalanceFinanceEntity r;
    // Read with readLinked directly and not through finance_read::reference, so the blank record
    // that reference puts in for an absent key does not apply to this account and church.
    r.account = record::readLinked<AccountFinanceEntity>(map, "account");
    r.church = record::readLinked<Church>(map, "church");
    r.year = whole(map, "year");
    r.month = whole(map, "month");
    r.openingCashflow = whole(map, "openingCashflow");
    r.cashInflow = whole(map, "cashInflow");
    r.cashOutflow = whole(map, "cashOutflow");
    r.cashflow = whole(map, "cashflow");
    r.openingBalance = whole(map, "openingBalance");
    r.income = whole(map, "income");
    r.expense = whole(map, "expense");
    r.balance = whole(map, "balance");
    r.projectedOpeningBalance = whole(map, "projectedOpeningBalance");
    r.accountsReceivable = whole(map, "accountsReceivable");
    r.accountsPayable = whole(map, "accountsPayable");
    r.projectedBalance = whole(map, "projectedBalance");
    r.transactionCountIncome = whole(map, "transactionCountIncome");
    r.transactionCountExpense = whole(map, "transactionCountExpense");
    r.id = readText(map, {"id", "_id"});
    r.owner = readOptText(map, {"owner"});
    r.createdAt = readText(map, {"createdAt"});
    r.updatedAt = readText(map, {"updatedAt"});
    return r;
}

FiltersFinanceEntity FiltersFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "FiltersFinanceEntity");
    FiltersFinanceEntity r;
    // A missing or null list throws, so a filter that is returned had all three in its input.
    r.accounts = finance_read::requiredList<AccountFinanceEntity>(map, "accounts");
    r.costCenters = finance_read::requiredList<CostCenterFinanceEntity>(map, "costCenters");
    r.categories = finance_read::requiredList<CategoryFinanceEntity>(map, "categories");
    return r;
}

}  // namespace velmar
