#pragma once

#include "dashboard/features/finance/kind_chip_model.h"

#include "core/features/apis/finance_api.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::finance {

// The filters a request of one account's list sends: the page's filters with the accounts
// replaced by that account alone.
QVariantMap filtersForAccount(const QVariantMap& filters, const QString& accountId);
// The empty panel's text for a chip label.
QString emptyTextOfChip(const QString& label);

// The transactions of one account, 75 a page, with the chips "Todas", "Receitas", "Despesas".
class TransactionsByAccountController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(QVariantMap accountRow READ accountRow NOTIFY accountChanged)
    Q_PROPERTY(velmar::presenter::PagedListController* transactions READ transactions CONSTANT)
    // The loaded transactions of the chosen chip.
    Q_PROPERTY(velmar::finance::KindChipModel* shown READ shown CONSTANT)
    Q_PROPERTY(QString selectedFilter READ selectedFilter WRITE setSelectedFilter NOTIFY selectedFilterChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY selectedFilterChanged)
    Q_PROPERTY(bool isGridView READ isGridView WRITE setGridView NOTIFY isGridViewChanged)
    // The filter screen's map as last applied; its accounts are kept for the screen only.
    Q_PROPERTY(QVariantMap filters READ filters NOTIFY filtersChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    static constexpr int kPageSize = 75;

    explicit TransactionsByAccountController(QObject* parent = nullptr);

    QVariant account() const { return m_account ? QVariant::fromValue(*m_account) : QVariant(); }
    void setAccount(const QVariant& record);
    QVariantMap accountRow() const;
    presenter::PagedListController* transactions() const { return m_list; }
    KindChipModel* shown() const { return m_shown; }
    QString selectedFilter() const { return KindChipModel::labelOfKind(m_shown->kind()); }
    void setSelectedFilter(const QString& label);
    QString emptyText() const { return emptyTextOfChip(selectedFilter()); }
    bool isGridView() const { return m_grid; }
    void setGridView(bool on);
    QVariantMap filters() const { return m_filters; }
    bool loaded() const { return m_loaded; }

    Q_INVOKABLE void initState();
    // What the filter screen closed with: a map sets every filter and loads a first page.
    Q_INVOKABLE void answerFilters(const QVariant& answer);
    Q_INVOKABLE QString money(qint64 cents, bool hidden) const;
    // Opens shown row `row` (still holding `id`) in the form; a saved transaction takes the
    // place of the one with its id.
    Q_INVOKABLE void editTransaction(int row, const QString& id);

signals:
    void accountChanged();
    void selectedFilterChanged();
    void isGridViewChanged();
    void filtersChanged();
    void loadedChanged();

private:
    void reload();

    std::optional<AccountFinanceEntity> m_account;
    presenter::PagedListController* m_list;
    KindChipModel* m_shown;
    QVariantMap m_filters;
    bool m_grid = true;
    bool m_loaded = false;
};

}  // namespace velmar::finance
