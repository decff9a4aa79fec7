#include "dashboard/features/finance/transactions_by_account_controller.h"

#include "dashboard/features/finance/account_finance_detail_controller.h"
#include "dashboard/features/finance/accounts_finance_home_controller.h"
#include "dashboard/features/finance/current_church_id.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

namespace velmar::finance {

QVariantMap filtersForAccount(const QVariantMap& filters, const QString& accountId) {
    QVariantMap sent = filters;
    sent.insert(QStringLiteral("accounts"), QStringList{accountId});
    return sent;
}

QString emptyTextOfChip(const QString& label) {
    if (label == QLatin1String("Receitas")) return QStringLiteral("Ainda não há receitas registradas.");
    if (label == QLatin1String("Despesas")) return QStringLiteral("Ainda não há despesas registradas.");
    return QStringLiteral("Ainda não há transações financeiras registradas.");
}

TransactionsByAccountController::TransactionsByAccountController(QObject* parent)
    : PageController(parent),
      m_shown(new KindChipModel(this)),
      m_filters{{QStringLiteral("status"), QStringList{"open", "paid", "overdue"}}} {
    // The page's account replaces whatever accounts the filter screen chose.
    m_list = new presenter::PagedListController(
        kPageSize,
        [this](presenter::PageRequest request) {
            request.filters = filtersForAccount(request.filters, m_account ? m_account->id.value_or(QString()) : QString());
            return fetchTransactionsPage(std::move(request));
        },
        this);
    m_shown->setSourceModel(m_list->model());
    m_list->setErrorPresentation(Presentation::Dialog);
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] {
        if (m_loaded) return;
        m_loaded = true;
        emit loadedChanged();
    });
}

void TransactionsByAccountController::setAccount(const QVariant& record) {
    if (record.metaType() == QMetaType::fromType<AccountFinanceEntity>()) m_account = record.value<AccountFinanceEntity>();
    else m_account.reset();
    emit accountChanged();
}

QVariantMap TransactionsByAccountController::accountRow() const {
    return m_account ? finance::accountRow(*m_account) : QVariantMap();
}

void TransactionsByAccountController::setSelectedFilter(const QString& label) {
    const std::optional<QString> kind = KindChipModel::kindOfLabel(label);
    if (!kind || *kind == m_shown->kind()) return;
    m_shown->setKind(*kind);
    emit selectedFilterChanged();
}

void TransactionsByAccountController::setGridView(bool on) {
    if (on == m_grid) return;
    m_grid = on;
    emit isGridViewChanged();
}

void TransactionsByAccountController::initState() { reload(); }

void TransactionsByAccountController::reload() {
    if (m_list->filters() == m_filters) m_list->restart();
    else m_list->setFilters(m_filters);
}

void TransactionsByAccountController::answerFilters(const QVariant& answer) {
    std::optional<QVariantMap> next = filtersOfAnswer(answer);
    if (!next) return;
    m_filters = std::move(*next);
    emit filtersChanged();
    reload();
}

QString TransactionsByAccountController::money(qint64 cents, bool hidden) const {
    return QzFormat::money(cents, hidden);
}

void TransactionsByAccountController::editTransaction(int row, const QString& id) {
    const int source = m_shown->sourceRow(row);
    const std::optional<TransactionFinanceEntity> t = m_list->model()->recordAt<TransactionFinanceEntity>(source, id);
    if (!t) return;
    const QString location = QStringLiteral("/igreja/") + currentChurchId() +
                             QStringLiteral("/manager/finance/transaction/detalhes/") + t->id + QStringLiteral("/edit");
    run(
        [this, location, record = QVariant::fromValue(*t)](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = navigatorKey()->pushForResult(location, record);
            const QVariant result = co_await guard(std::move(pending));
            if (result.metaType() != QMetaType::fromType<TransactionFinanceEntity>()) co_return;
            // By id: a value hash could match another entry. A removal leaves the row until a refresh.
            const auto saved = result.value<TransactionFinanceEntity>();
            m_list->model()->replaceById(QVariant::fromValue(presenter::ListRecord{result, transactionRow(saved)}));
        },
        RunOptions{.setsBusy = false});
}

}  // namespace velmar::finance

#include "moc_transactions_by_account_controller.cpp"
