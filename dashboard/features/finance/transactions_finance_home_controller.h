#pragma once

#include "core/features/apis/finance_api.h"
#include "dashboard/features/finance/transaction_list_page.h"

#include "core/shared/presenter/state/paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::finance {

// The fifteen filter keys the filter screen answers with, in its order.
const QStringList& transactionFilterKeys();
// The list's filters from the filter screen's map; a missing key leaves that filter unset.
FinanceApi::TransactionFilters filtersFrom(const QVariantMap& map);
// What a filter-screen answer sets: its known keys that hold a value; none for a dismissal (an
// answer that is not a map), which changes nothing.
std::optional<QVariantMap> filtersOfAnswer(const QVariant& answer);
// The glyph of an icon kind of transaction_presentation.h ("income", "expense", "pending").
QString iconNameOf(const QString& kind);
// A transaction as its list row: the record's map plus what the cards and the table show
// (signedAmount in cents, statusLabel, tone, iconName, recurring, installment, descriptionText and
// the three dates as dd/MM/yyyy in local time). `held`, the account a page stands on, names the
// transaction's account when the service sent that account as a bare id.
QVariantMap transactionRow(const TransactionFinanceEntity& t, const std::optional<AccountFinanceEntity>& held = std::nullopt);

// One page of the church's transactions for the filters of the request (the filter screen's keys).
QCoro::Task<presenter::PageResult> fetchTransactionsPage(presenter::PageRequest request);
// The same, its rows named after the held account (transactionRow).
QCoro::Task<presenter::PageResult> fetchTransactionsPage(presenter::PageRequest request,
                                                         std::optional<AccountFinanceEntity> held);

// "Lançamentos": the church's transactions, filtered by the filter screen.
class TransactionsFinanceHomeController : public TransactionListPage {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TransactionsFinanceHomeController(QObject* parent = nullptr);

    // The filter screen's answer: every filter from the map, then the first page again.
    Q_INVOKABLE void applyFilters(const QVariantMap& map) { answerFilters(map); }
    Q_INVOKABLE void toggleHideAmount();

    // A save or a removal in the form asks the frame to rebuild (refreshAllRequested).
    void foldBackResult(const QVariant& result, const QVariant& openedId) override;

signals:
    // Something the other destinations show changed: the frame rebuilds them all.
    void refreshAllRequested();
};

}  // namespace velmar::finance
