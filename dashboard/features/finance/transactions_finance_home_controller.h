#pragma once

#include "core/features/apis/finance_api.h"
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
// the three dates as dd/MM/yyyy in local time).
QVariantMap transactionRow(const TransactionFinanceEntity& t);

// One page of the church's transactions for the filters of the request (the filter screen's keys).
QCoro::Task<presenter::PageResult> fetchTransactionsPage(presenter::PageRequest request);

// "Lançamentos": the church's transactions, 75 a page, filtered by the filter screen.
class TransactionsFinanceHomeController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::PagedListController* transactions READ transactions CONSTANT)
    // Cards (true) or the table (false); switching fetches nothing.
    Q_PROPERTY(bool isGridView READ isGridView WRITE setGridView NOTIFY isGridViewChanged)
    // The filter screen's map as last applied (status "open", "paid", "overdue" at start).
    Q_PROPERTY(QVariantMap filters READ filters NOTIFY filtersChanged)
    // A first page has arrived since the list was last reset: the app-bar actions show.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    static constexpr int kPageSize = 75;

    explicit TransactionsFinanceHomeController(QObject* parent = nullptr);

    presenter::PagedListController* transactions() const { return m_list; }
    bool isGridView() const { return m_grid; }
    void setGridView(bool on);
    QVariantMap filters() const { return m_filters; }
    bool loaded() const { return m_loaded; }

    // The first page with the starting filters.
    Q_INVOKABLE void initState();
    // The filter screen's answer: every filter from the map, then the first page again.
    Q_INVOKABLE void applyFilters(const QVariantMap& map);
    // What the filter screen closed with: only a map applies; a dismissal changes nothing.
    Q_INVOKABLE void answerFilters(const QVariant& answer);
    // Money as the lists show it ("••••" while hidden).
    Q_INVOKABLE QString money(qint64 cents, bool hidden) const;
    // Opens the transaction of `row` (still holding `id`) in its form; a save or a removal
    // asks the frame to rebuild (refreshAllRequested).
    Q_INVOKABLE void editTransaction(int row, const QString& id);
    Q_INVOKABLE void toggleHideAmount();

signals:
    void isGridViewChanged();
    void filtersChanged();
    void loadedChanged();
    // Something the other destinations show changed: the frame rebuilds them all.
    void refreshAllRequested();

private:
    void setLoaded(bool on);
    void reload();

    presenter::PagedListController* m_list;
    QVariantMap m_filters;
    bool m_grid = true;
    bool m_loaded = false;
};

}  // namespace velmar::finance
