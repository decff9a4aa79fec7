#pragma once

#include "core/shared/presenter/state/record_list_page.h"

#include <QVariantMap>

namespace velmar::finance {

// What the church's transaction lists share: 75 rows a page under the filter screen's map, cards
// or the table, and a row that opens its transaction's form. What the form closes with is the
// page's own business (foldBackResult).
class TransactionListPage : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the transaction list pages")
    Q_PROPERTY(velmar::presenter::PagedListController* transactions READ transactions CONSTANT)
    // Cards (true) or the table (false); switching fetches nothing.
    Q_PROPERTY(bool isGridView READ isGridView WRITE setGridView NOTIFY isGridViewChanged)
    // The filter screen's map as last applied (status "open", "paid", "overdue" at start).
    Q_PROPERTY(QVariantMap filters READ filters NOTIFY filtersChanged)
    // A first page has arrived once: the app-bar actions show (a new filter keeps them).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    static constexpr int kPageSize = 75;

    presenter::PagedListController* transactions() const { return list(); }
    bool isGridView() const { return list()->gridView(); }
    void setGridView(bool on) { list()->setGridView(on); }
    QVariantMap filters() const { return m_filters; }
    bool loaded() const { return m_loaded; }

    // What the filter screen closed with: a map sets every filter and loads the first page
    // again (also when it changed nothing); a dismissal changes nothing.
    Q_INVOKABLE void answerFilters(const QVariant& answer);
    // Money as the lists show it ("••••" while hidden).
    Q_INVOKABLE QString money(qint64 cents, bool hidden) const;
    // Opens the transaction of shown row `row`, which must still hold `id`, in its form.
    Q_INVOKABLE void editTransaction(int row, const QString& id);

signals:
    void isGridViewChanged();
    void filtersChanged();
    void loadedChanged();

protected:
    TransactionListPage(presenter::PagedListController::Fetch fetch, QObject* parent);

    // The list's row a shown row stands for (the same row unless the page filters its rows).
    virtual int sourceRow(int shownRow) const { return shownRow; }
    QVariant recordOf(const QVariantMap& row) const override { return loadedRecordOf(row); }
    // The transaction's edit form.
    QString detailsLocation(const QString& id) const override;

private:
    QVariantMap m_filters;
    bool m_loaded = false;
};

}  // namespace velmar::finance
