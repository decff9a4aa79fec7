/*
 * Drives the audit table: it owns a paged list whose rows auditRow builds, keeps the chosen
 * filters and tracks whether a first page has arrived. Start, refresh and a new filter answer all
 * go through reload(), which lowers the loaded flag until the list reports a page.
 */
#include "dashboard/features/finance/audit_overview_state.h"

#include "dashboard/features/finance/audit_rules.h"
#include "dashboard/features/finance/current_church_id.h"
#include "dashboard/features/finance/finance_transaction_pages.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

namespace velmar::finance {

AuditOverviewState::AuditOverviewState(QObject* parent)
    : PageController(parent),
      m_list(new presenter::PagedListController(kPageSize, transactionPageFetch(&auditRow), this)) {
    presenter::ErrorSink::DialogOptions dialog;
    dialog.title = QStringLiteral("Erro");
    m_list->setErrorPresentation(Presentation::Dialog, dialog);
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] { setLoaded(true); });
}

void AuditOverviewState::setLoaded(bool on) {
    if (on == m_loaded) return;
    m_loaded = on;
    emit loadedChanged();
}

void AuditOverviewState::initState() { reload(); }

void AuditOverviewState::reload() {
    // Lowered before the request, so that the next pageLoaded is a real change and emits
    // loadedChanged.
    setLoaded(false);
    if (m_list->filters() == m_filters) m_list->restart();
    else m_list->setFilters(m_filters);
}

void AuditOverviewState::answerFilters(const QVariant& answer) {
    std::optional<QVariantMap> next = filtersOfAnswer(answer);
    // Only an absent answer is ignored; an empty map still replaces the filters.
    if (!next) return;
    // Stored before reload(), which compares them with the list's own filters to choose between a
    // restart and a change.
    m_filters = std::move(*next);
    emit filtersChanged();
    reload();
}

void AuditOverviewState::openTransaction(int row, const QString& id) {
    const std::optional<TransactionFinanceEntity> t = m_list->model()->recordAt<TransactionFinanceEntity>(row, id);
    if (!t) return;
    const QString location = QStringLiteral("/igreja/") + currentChurchId() + QStringLiteral("/manager/finance/audit/") + t->id;
    // The task captures copies, since t is gone once this method returns.
    run([this, location, record = QVariant::fromValue(*t)]() -> QCoro::Task<void> {
        auto opened = navigatorKey()->pushForResult(location, record);
        co_await std::move(opened);
    }, RunOptions{.setsBusy = false});
}

QString AuditOverviewState::money(double cents, bool hidden) const {
    return QzFormat::money(static_cast<qint64>(cents), hidden);
}

}  // namespace velmar::finance

#include "moc_audit_overview_state.cpp"
