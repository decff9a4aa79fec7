/*
 * Turns a page request into a finance API call for the current church and maps the answer to list
 * records; it also words a transaction's place in its series. Each record carries the full entity
 * beside its display row, so a consumer can reach the source data without asking again.
 */
#include "dashboard/features/finance/finance_transaction_pages.h"

#include "dashboard/features/finance/current_church_id.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include "core/features/apis/api.h"

namespace velmar::finance {

presenter::PagedListController::Fetch transactionPageFetch(TransactionRowOf rowOf) {
    // rowOf lives in the closure, not in the coroutine frame, and is read after the co_await, so
    // the Fetch must outlive the task it starts.
    return [rowOf](presenter::PageRequest request) -> QCoro::Task<presenter::PageResult> {
        auto call = Api::finance().listTransactions(currentChurchId(), request.limit, request.offset,
                                                    filtersFrom(request.filters));
        const ListResponse<TransactionFinanceEntity> page = co_await std::move(call);
        presenter::PageResult result{{}, static_cast<int>(page.totalCount), static_cast<int>(page.totalPages)};
        result.items.reserve(page.items.size());
        for (const TransactionFinanceEntity& t : page.items)
            result.items.append(QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(t), rowOf(t)}));
        co_return result;
    };
}

QString installmentAsSent(const TransactionFinanceEntity& t) {
    const Json* recurrence = t.metadata ? json::find(t.metadata->value, {"recurrence"}) : nullptr;
    if (!t.isRecurringOccurrence() || !recurrence) return QStringLiteral("Única");
    // Each half is worded on its own, so number 3 with no total gives "3/null".
    const auto part = [recurrence](const char* key) {
        const Json* v = json::find(*recurrence, {key});
        if (!v) return QStringLiteral("null");
        if (v->is_number()) {
            try {
                return QString::number(*json::readOptTruncatedInt(*recurrence, {key}));
            } catch (const DataFormatError&) {  // beyond any count: the number as it came
            }
        }
        return record::FreeMap::valueText(*v);
    };
    return part("installmentNumber") + QLatin1Char('/') + part("totalInstallments");
}

}  // namespace velmar::finance
