/*
 * Shows the open transactions due in the chosen period as a paged list that a chip narrows to
 * income or expenses. Pages are fetched into m_list, whose rows are built by assistantRow, and
 * m_shown filters that model locally, so changing the chip sends no request. A period change or
 * refresh goes through reload, which clears the loaded flag until a page arrives. Loading further
 * pages puts up a blocking overlay whose handle lives in m_overlay and is released when the list
 * stops loading.
 */
#include "dashboard/features/finance/finance_assistant_state.h"

#include "dashboard/features/finance/current_church_id.h"
#include "dashboard/features/finance/finance_transaction_pages.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

#include <cstdlib>

namespace velmar::finance {

// The sign is rebuilt from type and status, so the sign of the stored amount does not matter.
// transactionAmount wins over amount when it is set. A reversal flips the direction: a 5000
// expense counts as -5000, but as +5000 once its status is "reversal", and a reversed 5000 income
// as -5000.
qint64 assistantSignedAmount(const TransactionFinanceEntity& t) {
    const qint64 magnitude = std::llabs(t.transactionAmount.value_or(t.amount));
    const bool income = t.type == QLatin1String("income");
    const bool positive = t.status == QLatin1String("reversal") ? !income : income;
    return positive ? magnitude : -magnitude;
}

// Used both for fetched pages and for the row replaced after an edit, so the two carry the same
// fields.
QVariantMap assistantRow(const TransactionFinanceEntity& t) {
    QVariantMap row = transactionRow(t);
    row.insert(QStringLiteral("signedAmount"), assistantSignedAmount(t));
    row.insert(QStringLiteral("installment"), installmentAsSent(t));
    return row;
}

QString assistantEmptyText(const QString& chip) {
    if (chip == QLatin1String("Receitas")) return QStringLiteral("Ainda não há receitas registradas.");
    if (chip == QLatin1String("Despesas")) return QStringLiteral("Ainda não há despesas registradas.");
    return QStringLiteral("Ainda não há transações financeiras registradas.");
}

void TransactionTypeChipModel::setChip(const QString& chip) {
    const bool known = chip == QLatin1String("Todas") || chip == QLatin1String("Receitas") || chip == QLatin1String("Despesas");
    // Unknown names leave the filter as it is, and choosing the current chip again neither
    // refilters nor signals.
    if (!known || chip == m_chip) return;
    m_chip = chip;
    // Refiltering comes before the signal, so listeners that react to the new chip already see the
    // new rows.
    refilter();
    emit chipChanged();
}

// Records of a type other than income or expense appear only under "Todas".
bool TransactionTypeChipModel::accepts(const QVariantMap& record) const {
    if (m_chip == QLatin1String("Todas")) return true;
    const QString type = record.value(QStringLiteral("type")).toString();
    return type == (m_chip == QLatin1String("Receitas") ? QLatin1String("income") : QLatin1String("expense"));
}

FinanceAssistantState::FinanceAssistantState(QObject* parent)
    : FinancePeriodPage(parent),
      m_list(new presenter::PagedListController(kPageSize, transactionPageFetch(&assistantRow), this)),
      m_shown(new TransactionTypeChipModel(this)) {
    m_shown->setSourceModel(m_list->model());
    connect(m_shown, &TransactionTypeChipModel::chipChanged, this, &FinanceAssistantState::emptyTextChanged);
    presenter::ErrorSink::DialogOptions dialog;
    dialog.title = QStringLiteral("Erro");
    // A failed load ends the visit: closing the error dialog closes the page too.
    dialog.closesPage = true;
    m_list->setErrorPresentation(Presentation::Dialog, dialog);
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] { setLoaded(true); });
    // The list stops loading before it reports a failure: the overlay is gone by then.
    connect(m_list->model(), &presenter::RecordListModel::loadingChanged, this, [this] {
        if (!m_list->model()->loading()) closeOverlay();
    });
}

void FinanceAssistantState::setLoaded(bool on) {
    if (on == m_loaded) return;
    m_loaded = on;
    emit loadedChanged();
}

// The handle doubles as the flag, with 0 meaning no overlay, so this can be called from several
// places and closes each overlay once.
void FinanceAssistantState::closeOverlay() {
    if (!m_overlay) return;
    presenter::UiFeedback::instance()->closeLoading(m_overlay);
    m_overlay = 0;
}

// Only the period varies; status and date field are fixed, so the range is applied to the due date
// of open transactions.
QVariantMap FinanceAssistantState::periodFilters() const {
    return {{QStringLiteral("startDate"), period().startUtc()},
            {QStringLiteral("endDate"), period().endUtc()},
            {QStringLiteral("status"), QStringList{QStringLiteral("open")}},
            {QStringLiteral("dateField"), QStringLiteral("dueDate")}};
}

void FinanceAssistantState::initState() {
    startOnCurrentMonth();
    reload();
}

void FinanceAssistantState::reload() {
    setLoaded(false);
    const QVariantMap filters = periodFilters();
    // With an unchanged period the filters compare equal and the list is restarted explicitly, so
    // a plain refresh still fetches.
    if (m_list->filters() == filters) m_list->restart();
    else m_list->setFilters(filters);
}

void FinanceAssistantState::loadMore() {
    // Leaving while a load is running also keeps m_overlay from being overwritten while its
    // overlay is still open.
    if (m_list->model()->loading() || !m_list->canLoadMore()) return;
    m_overlay = presenter::UiFeedback::instance()->showLoading();
    m_list->fetchMore();
    // If fetchMore did not start a load, no loadingChanged would follow to remove the overlay, so
    // it is closed here. After a load that has already ended, this does nothing.
    if (!m_list->model()->loading()) closeOverlay();
}

void FinanceAssistantState::editTransaction(int shownRow, const QString& id) {
    // The page counts rows of the filtered list, while the records sit in the unfiltered model, so
    // the index is translated first. If no record is found for that row and id, nothing opens.
    const int row = m_shown->sourceRow(shownRow);
    const std::optional<TransactionFinanceEntity> t = m_list->model()->recordAt<TransactionFinanceEntity>(row, id);
    if (!t) return;
    const QString location = QStringLiteral("/igreja/") + currentChurchId() +
                             QStringLiteral("/manager/finance/transaction/detalhes/") + t->id + QStringLiteral("/edit");
    // Location and record are captured by value because the coroutine resumes long after this
    // method has returned.
    run([this, location, record = QVariant::fromValue(*t)](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = navigatorKey()->pushForResult(location, record);
        const QVariant result = co_await guard(std::move(pending));
        // A page closed without handing back a transaction leaves the list untouched.
        if (result.metaType() != QMetaType::fromType<TransactionFinanceEntity>()) co_return;
        const auto saved = result.value<TransactionFinanceEntity>();
        m_list->model()->replaceById(QVariant::fromValue(presenter::ListRecord{result, assistantRow(saved)}));
        // The edit may have changed the type, so the chip filter has to judge the row again: an
        // income saved as an expense must leave "Receitas".
        m_shown->invalidate();
    }, RunOptions{.setsBusy = false});
}

QString FinanceAssistantState::money(double cents, bool hidden) const {
    // The cast drops any fraction of a cent: 1234.9 becomes 1234.
    return QzFormat::money(static_cast<qint64>(cents), hidden);
}

}  // namespace velmar::finance

#include "moc_finance_assistant_state.cpp"
