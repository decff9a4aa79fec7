#pragma once

#include "dashboard/features/finance/finance_period.h"

#include "core/features/finance/domain/entities/ledger_records.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include "dashboard/features/finance/record_filter_model.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace velmar::finance {

// The assistant's signed amount: the paid `transactionAmount` or else `amount`, positive for
// money in, negative otherwise, the other way round for a reversal.
qint64 assistantSignedAmount(const TransactionFinanceEntity& t);
// A transaction as the assistant's card reads it.
QVariantMap assistantRow(const TransactionFinanceEntity& t);
// The empty panel's text for a type chip.
QString assistantEmptyText(const QString& chip);

// The loaded transactions narrowed by the type chips: "Todas", "Receitas" (income),
// "Despesas" (expense); other types show only under "Todas".
class TransactionTypeChipModel : public RecordFilterModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the payments assistant")
    Q_PROPERTY(QString chip READ chip WRITE setChip NOTIFY chipChanged)
public:
    using RecordFilterModel::RecordFilterModel;
    QString chip() const { return m_chip; }
    // An unknown label is ignored, so one chip is always selected.
    void setChip(const QString& chip);

signals:
    void chipChanged();

protected:
    bool accepts(const QVariantMap& record) const override;

private:
    QString m_chip = QStringLiteral("Todas");
};

// "Assistente de Pagamentos": the open transactions due in the period, 60 a page, by type.
class FinanceAssistantState : public FinancePeriodPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::PagedListController* transactions READ transactions CONSTANT)
    Q_PROPERTY(velmar::finance::TransactionTypeChipModel* shown READ shown CONSTANT)
    // Records are loaded (not during a full reload): the period chip answers taps.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QStringList chips READ chips CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)

public:
    static constexpr int kPageSize = 60;

    explicit FinanceAssistantState(QObject* parent = nullptr);

    presenter::PagedListController* transactions() const { return m_list; }
    TransactionTypeChipModel* shown() const { return m_shown; }
    bool loaded() const { return m_loaded; }
    QStringList chips() const { return {QStringLiteral("Todas"), QStringLiteral("Receitas"), QStringLiteral("Despesas")}; }
    QString emptyText() const { return assistantEmptyText(m_shown->chip()); }
    // The listing's filters for the period: open ones, by due date.
    QVariantMap periodFilters() const;

    // The current month's first page.
    Q_INVOKABLE void initState();
    // Pull-down: the first page again.
    Q_INVOKABLE void reload();
    // "Carregar mais" under the loading overlay, which closes before any error dialog.
    Q_INVOKABLE void loadMore();
    // The shown row's transaction (still holding `id`) in the ledger's edit form; a saved record
    // comes back in its place.
    Q_INVOKABLE void editTransaction(int shownRow, const QString& id);
    Q_INVOKABLE QString money(double cents, bool hidden) const;

signals:
    void loadedChanged();
    void emptyTextChanged();

protected:
    void periodChosen() override { reload(); }

private:
    void setLoaded(bool on);
    void closeOverlay();

    presenter::PagedListController* m_list;
    TransactionTypeChipModel* m_shown;
    int m_overlay = 0;
    bool m_loaded = false;
};

}  // namespace velmar::finance
