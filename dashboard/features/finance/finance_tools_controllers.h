#pragma once

#include "core/features/apis/finance_api.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDate>
#include <QHash>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::finance {

// "Recalcular": after the confirmation, asks the service to recompute the church's figures and
// closes with true.
class TransactionRecalculationController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TransactionRecalculationController(QObject* parent = nullptr);
    // The dialog answered "Recalcular".
    Q_INVOKABLE void recalculate();
};

// "Mais": each tool opens "/igreja/<current church>" + its suffix on top of the list.
class MoreFinancePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MoreFinancePageState(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE static QString locationOf(const QString& suffix);
    Q_INVOKABLE void open(const QString& suffix) const;
};

// The trial balance's period: the first and the last day of the month of `today`.
std::pair<QDate, QDate> monthPeriodOf(const QDate& today);
// Local midnight of `day` in UTC, "…T03:00:00.000Z".
QString utcMidnightOf(const QDate& day);

struct TrialBalanceTotals {
    qint64 debit = 0, credit = 0, balance = 0;
};
struct TrialBalanceGroup {
    QString classification;
    QList<TrialBalanceFinanceEntity> lines;
    TrialBalanceTotals subtotal;
};
// The lines by classification: groups in the order of their first line, lines in reply order.
QList<TrialBalanceGroup> groupTrialBalance(const QList<TrialBalanceFinanceEntity>& lines);
// Whole cents: balanced when the debits equal the credits.
bool isBalanced(const QList<TrialBalanceFinanceEntity>& lines);

// "Balancete": the church's lines for a period, narrowed to some accounts and cost centres.
class FinancialSnapshotController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString periodText READ periodText NOTIFY selectionChanged)
    Q_PROPERTY(QDate startDate READ startDate NOTIFY selectionChanged)
    Q_PROPERTY(QDate endDate READ endDate NOTIFY selectionChanged)
    Q_PROPERTY(QString accountsText READ accountsText NOTIFY selectionChanged)
    Q_PROPERTY(QString costCentersText READ costCentersText NOTIFY selectionChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY linesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY linesChanged)
    Q_PROPERTY(bool balanced READ balanced NOTIFY linesChanged)
    Q_PROPERTY(QString totalsText READ totalsText NOTIFY linesChanged)
    // The table's rows: {kind ("group", "line", "total"), name, classification, debit, credit,
    // balance, expanded} with the amounts as text.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY linesChanged)

public:
    explicit FinancialSnapshotController(QObject* parent = nullptr);

    QDate startDate() const { return m_start; }
    QDate endDate() const { return m_end; }
    QString periodText() const;
    QString accountsText() const;
    QString costCentersText() const;
    bool loaded() const { return m_lines.has_value(); }
    bool empty() const { return m_lines && m_lines->isEmpty(); }
    bool balanced() const { return m_lines && isBalanced(*m_lines); }
    QString totalsText() const;
    QVariantList rows() const;
    FinanceApi::TrialBalanceSelection selection() const;
    // The period the page starts with (this month by default).
    void setPeriod(const QDate& start, const QDate& end) { m_start = start; m_end = end; }

    Q_INVOKABLE void initState();
    Q_INVOKABLE void fetchBalancete();
    // The range picker confirmed a period.
    Q_INVOKABLE void choosePeriod(const QDate& start, const QDate& end);
    // What the filter screen starts with: the chosen accounts and cost centres, every other
    // field hidden.
    Q_INVOKABLE QVariantMap filterValues() const;
    Q_INVOKABLE QStringList hiddenFilterFields() const;
    // The filter screen's answer: a map sets both selections and loads again.
    Q_INVOKABLE void answerFilters(const QVariant& answer);
    Q_INVOKABLE void toggleGroup(const QString& classification);

signals:
    void selectionChanged();
    void linesChanged();

private:
    QDate m_start, m_end;
    std::optional<QStringList> m_accounts, m_costCenters;
    std::optional<QList<TrialBalanceFinanceEntity>> m_lines;
    QHash<QString, bool> m_expanded;
};

}  // namespace velmar::finance
