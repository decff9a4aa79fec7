#pragma once

#include "dashboard/features/finance/regime_contabil.h"

#include "core/features/finance/domain/entities/overview_records.h"

#include <QVariantMap>

namespace velmar::finance {

// A month's figures under a view, in cents: the bar above zero, the bar below it (drawn
// negated), the running balance of the line and the net figure that bounds the top.
struct CashFlowFigures {
    qint64 above = 0;
    qint64 below = 0;
    qint64 line = 0;
    qint64 net = 0;
};
CashFlowFigures cashFlowFiguresOf(const CashFlowMonth& month, RegimeContabil regime);

// The vertical bounds shared by the bars and the line; 0 for an empty series.
double cashFlowMaxY(const QList<CashFlowMonth>& months, RegimeContabil regime);
// From `expense` and `balance` alone, whatever the view.
double cashFlowMinY(const QList<CashFlowMonth>& months);
// "Jan" to "Dez"; "" for a month outside 1 to 12.
QString monthAbbreviation(qint64 month);
// The line's tooltip: "Mês/ano", a blank line, in, out and result, a blank line, the running
// balance; amounts always in full.
QString cashFlowTooltip(const CashFlowMonth& month, RegimeContabil regime);

// The chart as the card draws it: {empty, maxY, minY, title, description,
// months: [{above, below, line, label, tooltip}], stops: [{at, positive}]}.
// One stop per month (its balance's sign); a single month gives two positive stops.
QVariantMap cashFlowChart(const QList<CashFlowMonth>& months, RegimeContabil regime);

}  // namespace velmar::finance
