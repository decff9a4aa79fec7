#pragma once

#include "core/features/finance/domain/entities/ledger_records.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QVariantMap>

namespace velmar::finance {

// How a page turns a transaction into its list row.
using TransactionRowOf = QVariantMap (*)(const TransactionFinanceEntity&);

// The transaction listing of the current church as a paged fetch: the request's filters are
// the filter screen's keys (filtersFrom); each record is kept with the row `rowOf` makes.
presenter::PagedListController::Fetch transactionPageFetch(TransactionRowOf rowOf);

// An installment position as the service sent it: "3/10", a missing number as "null";
// "Única" when the record is not part of a series.
QString installmentAsSent(const TransactionFinanceEntity& t);

}  // namespace velmar::finance
