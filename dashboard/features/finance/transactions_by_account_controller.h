#pragma once

#include "dashboard/features/finance/kind_chip_model.h"
#include "dashboard/features/finance/transaction_list_page.h"

#include "core/features/apis/finance_api.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::finance {

// The filters a request of one account's list sends: the page's filters with the accounts
// replaced by that account alone.
QVariantMap filtersForAccount(const QVariantMap& filters, const QString& accountId);
// The empty panel's text for a chip label.
QString emptyTextOfChip(const QString& label);

// The transactions of one account with the chips "Todas", "Receitas", "Despesas" over the
// loaded pages. The filter screen's accounts are kept for the screen only: every request asks
// for this account.
class TransactionsByAccountController : public TransactionListPage {
    Q_OBJECT
    QML_ELEMENT
    // The AccountFinanceEntity passed with the navigation; anything else is no account.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(QVariantMap accountRow READ accountRow NOTIFY recordChanged)
    // The loaded transactions of the chosen chip.
    Q_PROPERTY(velmar::finance::KindChipModel* shown READ shown CONSTANT)
    Q_PROPERTY(QString selectedFilter READ selectedFilter WRITE setSelectedFilter NOTIFY selectedFilterChanged)

public:
    explicit TransactionsByAccountController(QObject* parent = nullptr);

    QVariant record() const { return m_account ? QVariant::fromValue(*m_account) : QVariant(); }
    void setRecord(const QVariant& record);
    QVariantMap accountRow() const;
    KindChipModel* shown() const { return m_shown; }
    QString selectedFilter() const { return KindChipModel::labelOfKind(m_shown->kind()); }
    void setSelectedFilter(const QString& label);
    QString emptyText() const override { return emptyTextOfChip(selectedFilter()); }

    // A saved transaction takes the place of the one with its id; a removal leaves the row.
    void foldBackResult(const QVariant& result, const QVariant& openedId) override;

signals:
    void recordChanged();
    void selectedFilterChanged();

protected:
    int sourceRow(int shownRow) const override { return m_shown->sourceRow(shownRow); }

private:
    std::optional<AccountFinanceEntity> m_account;
    KindChipModel* m_shown;
};

}  // namespace velmar::finance
