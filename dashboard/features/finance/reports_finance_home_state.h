#pragma once

#include "dashboard/features/finance/finance_period.h"

#include "core/features/apis/finance_api.h"
#include "dashboard/ui/shell/own_route.h"

#include <QVariantList>
#include <QVariantMap>

namespace velmar::finance {

// "Dinheiro", "Pix", ... of a payment-method key; "Outros" for a key not in the table.
QString paymentMethodLabel(const QString& key);

// Which entries the charts and the payment-method list admit: all, those with income, those
// with expense.
enum class ReportChartView { all, income, expense };
ReportChartView reportChartViewOf(const QString& value);  // "all", "income", "expense"

// What the charts and lists read of any of the report's breakdowns.
struct ReportEntry {
    QString name;
    qint64 totalAmount = 0;
    qint64 income = 0;
    qint64 expense = 0;
    qint64 transactionCount = 0;
};
template <typename T>
ReportEntry reportEntryOf(const T& e) {
    return {e.name, e.totalAmount, e.income, e.expense, e.transactionCount};
}
bool admittedIn(const ReportEntry& entry, ReportChartView view);
// By money (income, expense or the total's magnitude, by the view) or by transaction count.
double reportChartValue(const ReportEntry& entry, ReportChartView view, bool amountMode);

// One drawn slice: the entry's index in the list handed in, its value, its share of the total
// of every admitted entry (0 when that total is not above 0) and the palette position.
struct ReportSlice {
    int entry = 0;
    double value = 0;
    double share = 0;
    int colour = 0;
};
// The seven largest admitted entries, largest first.
QList<ReportSlice> reportSlices(const QList<ReportEntry>& entries, ReportChartView view, bool amountMode);
// "12.5%" of a share from 0 to 1.
QString shareText(double share);
// "R$ 1.200,00 (12.5%)" in amount mode, "8 transações (12.5%)" otherwise.
QString legendText(const ReportSlice& slice, bool amountMode);

// Indices of the entries ordered by totalAmount, largest first (equal totals keep their order).
QList<int> rankedByTotal(const QList<ReportEntry>& entries);
// Indices of the timeline ordered by date, earliest first; unreadable dates last, in reply order.
QList<int> timelineOrder(const QList<ReportFinanceTimelineEntity>& timeline);

// "Relatórios": the period's report as tiles, four pies, four ranked lists and the timeline.
class ReportsFinanceHomePageState : public FinancePeriodPage {
    Q_OBJECT
    QML_ELEMENT
    // A report has arrived: the filter button shows and the period chip answers taps.
    Q_PROPERTY(bool loaded READ loaded NOTIFY reportChanged)
    // "all", "income" or "expense"; drives the charts and the payment-method list.
    Q_PROPERTY(QString chartView READ chartView WRITE setChartView NOTIFY reportChanged)
    // The four tiles: [{label, value, tone}] (tone "success", "error", "warning").
    Q_PROPERTY(QVariantList summary READ summary NOTIFY reportChanged)
    // The four chart cards: [{title, radius, amountMode, slices: [{value, color, share, name, legend}]}].
    Q_PROPERTY(QVariantList charts READ charts NOTIFY reportChanged)
    // Ranked lists and the timeline as rows of texts.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY reportChanged)
    Q_PROPERTY(QVariantList costCenters READ costCenters NOTIFY reportChanged)
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY reportChanged)
    Q_PROPERTY(QVariantList paymentMethods READ paymentMethods NOTIFY reportChanged)
    Q_PROPERTY(QVariantList timeline READ timeline NOTIFY reportChanged)
    // What the filter screen opens with (the period as local midnights).
    Q_PROPERTY(QVariantMap filterValues READ filterValues NOTIFY filtersChanged)
    Q_PROPERTY(QStringList hiddenFilterFields READ hiddenFilterFields CONSTANT)

public:
    explicit ReportsFinanceHomePageState(QObject* parent = nullptr);

    bool loaded() const { return m_report.has_value(); }
    QString chartView() const;
    void setChartView(const QString& value);
    QVariantList summary() const;
    QVariantList charts() const;
    QVariantList categories() const;
    QVariantList costCenters() const;
    QVariantList accounts() const;
    QVariantList paymentMethods() const;
    QVariantList timeline() const;
    QVariantMap filterValues() const;
    QStringList hiddenFilterFields() const { return {QStringLiteral("dates"), QStringLiteral("status")}; }
    bool amountMode(int chart) const { return m_amountMode[chart]; }
    // The request's filters: the period in UTC plus the filter screen's values.
    FinanceApi::TransactionFilters requestFilters() const;
    const std::optional<ReportFinanceEntity>& report() const { return m_report; }

    // The current month, fetched without the overlay.
    Q_INVOKABLE void initState();
    // The chart's money/count switch (0 categories, 1 cost centres, 2 accounts, 3 methods).
    Q_INVOKABLE void toggleAmountMode(int chart);
    // The filter screen's answer: a map replaces the filters and fetches; anything else is a
    // dismissal.
    Q_INVOKABLE void answerFilters(const QVariant& answer);

signals:
    void reportChanged();
    void filtersChanged();

protected:
    void periodChosen() override { callReport(true); }

private:
    void callReport(bool overlay);

    std::optional<ReportFinanceEntity> m_report;
    const dashboard::OwnRoute m_ownRoute{QStringLiteral("ReportsFinanceHomePage")};
    QVariantMap m_filters;
    ReportChartView m_view = ReportChartView::all;
    bool m_amountMode[4] = {true, true, true, true};
};

}  // namespace velmar::finance
