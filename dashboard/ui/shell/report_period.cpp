#include "report_period.h"

namespace velmar::dashboard {

QDateTime defaultReportStart(const QDateTime& now) {
    const QDate today = now.date();
    const QDate first = today.month() == 1 ? QDate(today.year(), 1, 1) : QDate(today.year(), today.month() - 1, 1);
    return first.startOfDay();
}

}  // namespace velmar::dashboard
