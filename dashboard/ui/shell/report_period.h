#pragma once

#include <QDateTime>

namespace velmar::dashboard {

// The first day a church report covers when it opens: the first day of the previous month at
// 00:00, or 1 January of the current year in January (a report never starts in the year before).
QDateTime defaultReportStart(const QDateTime& now);

}  // namespace velmar::dashboard
