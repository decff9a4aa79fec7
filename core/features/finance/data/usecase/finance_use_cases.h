#pragma once

#include "core/features/finance/domain/entities/balance_records.h"
#include "core/features/finance/domain/entities/ledger_records.h"
#include "core/features/finance/domain/entities/overview_records.h"
#include "core/features/finance/domain/entities/report_records.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

using RemoteListTransactionFinance = RemotePage<TransactionFinanceEntity>;
using RemoteListAccountFinance = RemotePage<AccountFinanceEntity>;
using RemoteListCategoryFinance = RemotePage<CategoryFinanceEntity>;
using RemoteListCostCenterFinance = RemotePage<CostCenterFinanceEntity>;
using RemoteListBankResource = RemoteList<BankResourceEntity>;
using RemoteGetBalanceFinance = RemoteRecord<BalanceFinanceEntity>;
using RemoteGetFiltersFinance = RemoteRecord<FiltersFinanceEntity>;
using RemoteDashboardFinance = RemoteRecord<DashboardFinanceEntity>;
using RemoteGetFinanceReport = RemoteRecord<ReportFinanceEntity>;
using RemoteGetSurplusDeficitFinance = RemoteRecord<SurplusDeficitFinanceEntity>;
using RemoteGetTrialBalanceFinance = RemoteList<TrialBalanceFinanceEntity>;
using RemoteInsertAccountFinance = RemoteRecord<AccountFinanceEntity>;
using RemoteUpdateAccountFinance = RemoteRecord<AccountFinanceEntity>;
using RemoteInsertCategoryFinance = RemoteRecord<CategoryFinanceEntity>;
using RemoteUpdateCategoryFinance = RemoteRecord<CategoryFinanceEntity>;
using RemoteInsertCostCenterFinance = RemoteRecord<CostCenterFinanceEntity>;
using RemoteUpdateCostCenterFinance = RemoteRecord<CostCenterFinanceEntity>;
using RemoteInsertTransactionFinance = RemoteRecord<TransactionFinanceEntity>;
using RemoteUpdateTransactionFinance = RemoteRecord<TransactionFinanceEntity>;

}  // namespace velmar
