#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace velmar::event {

// The date fields show what the pickers chose, in local time.
inline constexpr auto kPickedPattern = "dd/MM/yyyy HH:mm";

// The picked day at the picked hour and minute, local time, seconds 0; invalid when out of range.
QDateTime pickedDateTime(const QDate& day, int hour, int minute);
// A date field's text: "dd/MM/yyyy HH:mm" in local time, "" when unset.
QString pickedText(const QDateTime& at);
// The ticket and creation forms' form of an instant: UTC "yyyy-MM-dd HH:mm:ss.zzzZ"; "" when unset.
QString serviceDateTime(const QDateTime& at);
// ISO-8601 in UTC with milliseconds and "Z"; "" when unset.
QString isoDateTime(const QDateTime& at);
// A date text of the service as an instant; invalid when it does not read.
QDateTime readServiceDateTime(const QString& text);

}  // namespace velmar::event
