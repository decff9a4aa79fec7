#pragma once

#include <QDateTime>
#include <QStringList>

namespace velmar::dashboard {

// The first day a church report covers when it opens: the first day of the previous month at
// 00:00, or 1 January of the current year in January (a report never starts in the year before).
QDateTime defaultReportStart(const QDateTime& now);

// The standard Material palette's primary shades in their order: red, pink, purple, deep purple,
// indigo, blue, light blue, cyan, teal, green, light green, lime, yellow, amber, orange, deep
// orange, brown, blue grey. Report charts colour categories by position in it.
const QStringList& materialPalette();

}  // namespace velmar::dashboard
