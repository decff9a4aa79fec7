/*
 * Prepares the data of the yearly cash flow chart: bars, line, axis limits, labels, tooltips and
 * gradient stops. The accounting regime picks which of a month's figures are used, and
 * cashFlowFiguresOf makes that choice for the bars, the upper limit and the tooltip alike, so they
 * agree. cashFlowChart gathers it all into one map for the view. Amounts stay whole cents until
 * they are handed over as doubles.
 */
#include "dashboard/features/finance/cash_flow_chart.h"

#include "core/shared/presenter/components/chart_math.h"
#include "core/shared/utils/qz_format.h"

#include <algorithm>
#include <limits>

namespace velmar::finance {

namespace detail_cash_flow_chart {
QString fullMoney(qint64 cents) { return QzFormat::money(cents); }

struct TooltipWords {
    const char* in;
    const char* out;
};
TooltipWords tooltipWordsOf(RegimeContabil regime) {
    switch (regime) {
    case RegimeContabil::fluxoCaixa: return {"Entrou: ", "Saiu: "};
    case RegimeContabil::efetivado: return {"Entrada: ", "Saída: "};
    // The projection leaves the switch and takes the return below it, which also gives the
    // function a result for a value outside the enum.
    case RegimeContabil::projecoes: break;
    }
    return {"A receber: ", "A pagar: "};
}
}  // namespace detail_cash_flow_chart

CashFlowFigures cashFlowFiguresOf(const CashFlowMonth& m, RegimeContabil regime) {
    // Each case lists its figures in the same order: inflow, outflow, running total, net. Swapping
    // two would compile but draw the wrong series.
    switch (regime) {
    case RegimeContabil::fluxoCaixa: return {m.cashInflow, m.cashOutflow, m.cumulativeCashflow, m.cashflow};
    case RegimeContabil::efetivado: return {m.income, m.expense, m.cumulativeBalance, m.balance};
    case RegimeContabil::projecoes: break;
    }
    return {m.accountsReceivable, m.accountsPayable, m.cumulativeProjectedBalance, m.projectedBalance};
}

double cashFlowMaxY(const QList<CashFlowMonth>& months, RegimeContabil regime) {
    // Without this return an empty list would leave the starting infinities in the result.
    if (months.isEmpty()) return 0;
    double withBar = -std::numeric_limits<double>::infinity();
    double withNet = withBar;
    for (const CashFlowMonth& m : months) {
        const CashFlowFigures f = cashFlowFiguresOf(m, regime);
        withBar = std::max(withBar, double(f.line + f.above));
        withNet = std::max(withNet, double(f.line + f.net));
    }
    return std::max(withBar, withNet) * 1.2;
}

double cashFlowMinY(const QList<CashFlowMonth>& months) {
    if (months.isEmpty()) return 0;
    double largestExpense = -std::numeric_limits<double>::infinity();
    double smallestBalance = std::numeric_limits<double>::infinity();
    for (const CashFlowMonth& m : months) {
        largestExpense = std::max(largestExpense, double(m.expense));
        smallestBalance = std::min(smallestBalance, double(m.balance));
    }
    // The deeper of the largest expense and the worst balance sets the depth: an expense of 500
    // and a balance of -800 give -1.2 * 800 = -960.
    return -1.2 * std::max(largestExpense, -smallestBalance);
}

QString monthAbbreviation(qint64 month) {
    static const char* const names[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                        "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    // The range is checked before the array is indexed; month 0 or 13 gives an empty text.
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

QString cashFlowTooltip(const CashFlowMonth& m, RegimeContabil regime) {
    using namespace detail_cash_flow_chart;
    const CashFlowFigures f = cashFlowFiguresOf(m, regime);
    const TooltipWords words = tooltipWordsOf(regime);
    // The empty strings become blank lines once joined. The result is computed from the two bars,
    // so 5000 in and 3000 out give 2000.
    const QStringList lines{monthAbbreviation(m.month) + QLatin1Char('/') + QString::number(m.year),
                            QString(),
                            QString::fromUtf8(words.in) + fullMoney(f.above),
                            QString::fromUtf8(words.out) + fullMoney(f.below),
                            QStringLiteral("Resultado: ") + fullMoney(f.above - f.below),
                            QString(),
                            QStringLiteral("Acumulado: ") + fullMoney(f.line)};
    return lines.join(QLatin1Char('\n'));
}

QVariantMap cashFlowChart(const QList<CashFlowMonth>& months, RegimeContabil regime) {
    const RegimeDisplayName name = displayName(regime);
    QVariantList points;
    for (const CashFlowMonth& m : months) {
        const CashFlowFigures f = cashFlowFiguresOf(m, regime);
        const QString abbreviation = monthAbbreviation(m.month);
        points.append(QVariantMap{
            {QStringLiteral("above"), double(f.above)},
            {QStringLiteral("below"), double(f.below)},
            {QStringLiteral("line"), double(f.line)},
            {QStringLiteral("label"), abbreviation.isEmpty() ? QString() : abbreviation + QLatin1Char('\n') + QString::number(m.year)},
            {QStringLiteral("tooltip"), cashFlowTooltip(m, regime)}});
    }
    QVariantList stops;
    // gradientStops is asked only when there is at least one month.
    const std::vector<double> at = months.isEmpty() ? std::vector<double>{} : presenter::gradientStops(int(months.size()));
    for (size_t i = 0; i < at.size(); ++i) {
        // A single month counts as positive whatever its balance, and the test then ends before
        // indexing. With more months, stop i reads month i, so there must not be more stops than
        // months.
        const bool positive = months.size() == 1 || months.at(qsizetype(i)).balance >= 0;
        stops.append(QVariantMap{{QStringLiteral("at"), at[i]}, {QStringLiteral("positive"), positive}});
    }
    return {{QStringLiteral("empty"), months.isEmpty()},
            {QStringLiteral("title"), QStringLiteral("Análise Anual (") + name.label + QLatin1Char(')')},
            {QStringLiteral("description"), name.description},
            {QStringLiteral("maxY"), cashFlowMaxY(months, regime)},
            {QStringLiteral("minY"), cashFlowMinY(months)},
            {QStringLiteral("months"), points},
            {QStringLiteral("stops"), stops}};
}

}  // namespace velmar::finance
