/*
 * Shows one account's transactions by forcing that account into the filters of every page request,
 * then narrowing the loaded rows by chip on the client. The list's model holds all loaded rows and
 * the chip model sits on top of it, so row numbers from the view pass through sourceRow before
 * they reach the list.
 */
#include "dashboard/features/finance/transactions_by_account_controller.h"

#include "dashboard/features/finance/account_finance_detail_controller.h"
#include "dashboard/features/finance/accounts_finance_home_controller.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

namespace velmar::finance {

QVariantMap filtersForAccount(const QVariantMap& filters, const QString& accountId) {
    // Works on a copy, so the caller's map keeps its own accounts: a filter on accounts a and b is
    // sent as c alone when the page is for c.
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
    // The page's account replaces whatever accounts the filter screen chose.
    : TransactionListPage(
          [this](presenter::PageRequest request) {
              // m_account is read when a page is requested, not at construction, so an account set
              // later through setRecord is used.
              request.filters = filtersForAccount(request.filters, m_account ? m_account->id.value_or(QString()) : QString());
              return fetchTransactionsPage(std::move(request), m_account);
          },
          parent),
      m_shown(new KindChipModel(this)) {
    m_shown->setSourceModel(list()->model());
}

void TransactionsByAccountController::setRecord(const QVariant& record) {
    // The type is compared exactly because value() would turn a foreign variant into a default
    // account instead of none.
    if (record.metaType() == QMetaType::fromType<AccountFinanceEntity>()) m_account = record.value<AccountFinanceEntity>();
    else m_account.reset();
    emit recordChanged();
}

QVariantMap TransactionsByAccountController::accountRow() const {
    return m_account ? finance::accountRow(*m_account) : QVariantMap();
}

void TransactionsByAccountController::setSelectedFilter(const QString& label) {
    const std::optional<QString> kind = KindChipModel::kindOfLabel(label);
    // An unknown label or the chip already chosen changes nothing and emits nothing.
    if (!kind || *kind == m_shown->kind()) return;
    m_shown->setKind(*kind);
    emit selectedFilterChanged();
    // The empty text is derived from the chip, so it changes along with it.
    emit emptyTextChanged();
}

void TransactionsByAccountController::foldBackResult(const QVariant& result, const QVariant&) {
    // Any result other than a saved transaction, such as the true of a removal, leaves the list as
    // it is.
    if (result.metaType() != QMetaType::fromType<TransactionFinanceEntity>()) return;
    // By id: a value hash could match another entry.
    const auto saved = result.value<TransactionFinanceEntity>();
    list()->model()->replaceById(QVariant::fromValue(presenter::ListRecord{result, transactionRow(saved, m_account)}));
}

}  // namespace velmar::finance

#include "moc_transactions_by_account_controller.cpp"
