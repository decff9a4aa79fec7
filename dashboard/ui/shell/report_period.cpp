/*
 * Supplies the default start of a report period and the fixed colour list for charts.
 */
#include "dashboard/ui/shell/report_period.h"

namespace velmar::dashboard {

QDateTime defaultReportStart(const QDateTime& now) {
    const QDate today = now.date();
    // 15 March 2024 gives 1 February 2024. In January month() - 1 would be 0, an invalid date, so
    // 15 January 2024 gives 1 January 2024.
    const QDate first = today.month() == 1 ? QDate(today.year(), 1, 1) : QDate(today.year(), today.month() - 1, 1);
    return first.startOfDay();
}

const QStringList& materialPalette() {
    static const QStringList colors{"#F44336", "#E91E63", "#9C27B0", "#673AB7", "#3F51B5", "#2196F3",
                                    "#03A9F4", "#00BCD4", "#009688", "#4CAF50", "#8BC34A", "#CDDC39",
                                    "#FFEB3B", "#FFC107", "#FF9800", "#FF5722", "#795548", "#607D8B"};
    return colors;
}

}  // namespace velmar::dashboard
