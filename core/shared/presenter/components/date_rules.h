#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace velmar::presenter::dates {

// Calendar rules the pickers share; every date here is a plain calendar day (no time zone).

int daysInMonth(int year, int month);  // 0 for a month that does not exist
bool exists(int year, int month, int day);

// "dd/MM/yyyy" as typed, day first; a day that does not exist (31/02) is refused, never rolled over.
std::optional<QDate> parseTyped(const QString& text);
std::optional<QTime> parseTypedTime(const QString& text);  // "HH:mm"
QString formatDay(const QDate& date);                      // "dd/MM/yyyy"

// An invalid bound means no limit on that side.
bool inRange(const QDate& date, const QDate& min, const QDate& max);
QDate clampToRange(const QDate& date, const QDate& min, const QDate& max);

// Where a picker opens: the typed date when it exists and is inside the range, the nearest bound
// when it lies outside, and `fallback` (clamped too) when nothing usable was typed.
QDate openingDate(const QString& typed, const QDate& min, const QDate& max, const QDate& fallback);

// A day of a month page: leading and trailing cells belong to the neighbouring months.
struct DayCell {
    QDate date;
    bool inMonth = false;
    bool selectable = false;
};
// Six weeks starting on Sunday, as calendars in Brazil are laid out.
QList<DayCell> monthPage(int year, int month, const QDate& min, const QDate& max);

// The seven days of the week holding `date`, Sunday first; a day outside the range is not selectable.
QList<DayCell> weekOf(const QDate& date, const QDate& min, const QDate& max);

// Moving by whole months keeps the day where the target month has it, else its last day.
QDate addMonthsClamped(const QDate& date, int months);
// A month can be shown when any of its days is selectable.
bool monthSelectable(int year, int month, const QDate& min, const QDate& max);

}  // namespace velmar::presenter::dates
