#pragma once

#include "dashboard/features/finance/finance_period.h"

#include "core/features/apis/finance_api.h"

#include <QVariantList>
#include <QVariantMap>

namespace velmar::finance {

// "12.5": |result| / income x 100 with one decimal; "0.0" when the income is not above 0.
QString resultPercentage(qint64 result, qint64 totalIncome);
// "Superávit: R$ 100,00 (12.5%)", or "Déficit: " with the magnitude when the result is negative.
QString resultBandText(qint64 result, qint64 totalIncome);
// "Conta bancária (Todas)" / "(2)", "Centro de custo (Todos)" / "(1)".
QString accountsButtonText(const QStringList& accounts);
QString costCentersButtonText(const QStringList& costCenters);

// "DRE simplificado": the period's income statement, filtered by accounts and cost centres.
class FinancialResultsPageState : public FinancePeriodPage {
    Q_OBJECT
    QML_ELEMENT
    // A statement has arrived: the period button is enabled.
    Q_PROPERTY(bool loaded READ loaded NOTIFY statementChanged)
    // Both category lists are empty: the page says there is nothing for the period.
    Q_PROPERTY(bool empty READ empty NOTIFY statementChanged)
    Q_PROPERTY(bool deficit READ deficit NOTIFY statementChanged)
    Q_PROPERTY(QString bandText READ bandText NOTIFY statementChanged)
    Q_PROPERTY(QString totalIncomeText READ totalIncomeText NOTIFY statementChanged)
    Q_PROPERTY(QString totalExpenseText READ totalExpenseText NOTIFY statementChanged)
    // [{category, amount}] as texts, in the order received.
    Q_PROPERTY(QVariantList incomes READ incomes NOTIFY statementChanged)
    Q_PROPERTY(QVariantList expenses READ expenses NOTIFY statementChanged)
    Q_PROPERTY(bool incomesExpanded READ incomesExpanded WRITE setIncomesExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool expensesExpanded READ expensesExpanded WRITE setExpensesExpanded NOTIFY expandedChanged)
    Q_PROPERTY(QString accountsText READ accountsText NOTIFY filtersChanged)
    Q_PROPERTY(QString costCentersText READ costCentersText NOTIFY filtersChanged)
    // What the filter screen opens with: the two lists.
    Q_PROPERTY(QVariantMap filterValues READ filterValues NOTIFY filtersChanged)
    // Every section but cost centres and accounts.
    Q_PROPERTY(QStringList hiddenFilterFields READ hiddenFilterFields CONSTANT)

public:
    explicit FinancialResultsPageState(QObject* parent = nullptr);

    bool loaded() const { return m_statement.has_value(); }
    bool empty() const;
    bool deficit() const { return m_statement && m_statement->result < 0; }
    QString bandText() const;
    QString totalIncomeText() const;
    QString totalExpenseText() const;
    QVariantList incomes() const;
    QVariantList expenses() const;
    bool incomesExpanded() const { return m_incomesExpanded; }
    void setIncomesExpanded(bool on);
    bool expensesExpanded() const { return m_expensesExpanded; }
    void setExpensesExpanded(bool on);
    QString accountsText() const { return accountsButtonText(m_accounts); }
    QString costCentersText() const { return costCentersButtonText(m_costCenters); }
    QVariantMap filterValues() const;
    QStringList hiddenFilterFields() const;
    const std::optional<SurplusDeficitFinanceEntity>& statement() const { return m_statement; }
    FinanceApi::PeriodSelection selection() const;

    // The current month, under the overlay.
    Q_INVOKABLE void initState();
    // A map from the filter screen replaces both lists and fetches; anything else changes nothing.
    Q_INVOKABLE void answerFilters(const QVariant& answer);

signals:
    void statementChanged();
    void expandedChanged();
    void filtersChanged();

protected:
    void periodChosen() override { fetchSurplusDeficit(); }

private:
    void fetchSurplusDeficit();

    std::optional<SurplusDeficitFinanceEntity> m_statement;
    QStringList m_accounts;
    QStringList m_costCenters;
    bool m_incomesExpanded = true;
    bool m_expensesExpanded = true;
};

}  // namespace velmar::finance
