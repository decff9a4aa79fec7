/*
 * Drives a paged list of transactions that a derived page supplies the fetch for. The page keeps
 * its own copy of the filters and hands it to the list controller, which does the loading; an
 * opened row takes its record from the list's model.
 */
#include "dashboard/features/finance/transaction_list_page.h"

#include "dashboard/features/finance/current_church_id.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include "core/shared/utils/qz_format.h"

namespace velmar::finance {

TransactionListPage::TransactionListPage(presenter::PagedListController::Fetch fetch, QObject* parent)
    : RecordListPage(Setup{.fetch = std::move(fetch), .pageSize = kPageSize}, parent),
      m_filters{{QStringLiteral("status"), QStringList{"open", "paid", "overdue"}}} {
    list()->setErrorPresentation(Presentation::Dialog);
    list()->setClosesOnFirstPageFailure(false);
    // The first reload (initState) sends them.
    list()->setExtraFilters(m_filters);
    connect(list(), &presenter::ModuleListController::gridViewChanged, this, &TransactionListPage::isGridViewChanged);
    connect(list(), &presenter::PagedListController::pageLoaded, this, [this] {
        // Later pages and reloads also arrive here; the flag makes loadedChanged fire once.
        if (m_loaded) return;
        m_loaded = true;
        emit loadedChanged();
    });
}

void TransactionListPage::answerFilters(const QVariant& answer) {
    std::optional<QVariantMap> next = filtersOfAnswer(answer);
    if (!next) return;
    m_filters = std::move(*next);
    emit filtersChanged();
    // A started list restarts by itself on a change; the same filters ask for the first page again.
    const bool changed = list()->filters() != m_filters;
    // The comparison has to be made before this call, which may change what filters() returns.
    list()->setExtraFilters(m_filters);
    // Reloads when the filters were the same or the list did not take them over; otherwise the
    // list restarts itself and a reload here would fetch twice.
    if (!changed || list()->filters() != m_filters) list()->reload();
}

QString TransactionListPage::money(qint64 cents, bool hidden) const { return QzFormat::money(cents, hidden); }

QString TransactionListPage::detailsLocation(const QString& id) const {
    return QStringLiteral("/igreja/") + currentChurchId() + QStringLiteral("/manager/finance/transaction/detalhes/") + id +
           QStringLiteral("/edit");
}

void TransactionListPage::editTransaction(int row, const QString& id) {
    // The shown row is first mapped to the list's own row. If no record comes back for that row
    // and id, nothing opens.
    const std::optional<TransactionFinanceEntity> t = list()->model()->recordAt<TransactionFinanceEntity>(sourceRow(row), id);
    if (!t) return;
    openAndFold(detailsLocation(t->id), QVariant::fromValue(*t), t->id);
}

}  // namespace velmar::finance

#include "moc_transaction_list_page.cpp"
