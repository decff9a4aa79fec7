/*
 * Turns typed text into calendar dates and times, holds dates inside optional bounds, and lays out
 * the day cells of month and week pages. daysInMonth carries the validity rule: exists, monthPage
 * and monthSelectable rely on its 0 for a month that does not exist. Both bounds are inclusive,
 * and an invalid bound is skipped. Nothing is kept between calls except the two compiled patterns.
 */
#include "core/shared/presenter/components/date_rules.h"

#include <QRegularExpression>

namespace velmar::presenter::dates {

int daysInMonth(int year, int month) {
    if (month < 1 || month > 12 || year < 1) return 0;
    return QDate(year, month, 1).daysInMonth();
}

bool exists(int year, int month, int day) { return day >= 1 && day <= daysInMonth(year, month); }

// The pattern limits the digits, so toInt cannot overflow. " 1/2/2024 " gives 1 February 2024,
// while "31/02/2024" matches the form but is refused because that month has 29 days.
std::optional<QDate> parseTyped(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int d = m.captured(1).toInt(), mo = m.captured(2).toInt(), y = m.captured(3).toInt();
    if (!exists(y, mo, d)) return std::nullopt;
    return QDate(y, mo, d);
}

// "9:05" is accepted, "9:5" fails the pattern, and "24:00" matches but fails the hour check.
std::optional<QTime> parseTypedTime(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int h = m.captured(1).toInt(), mi = m.captured(2).toInt();
    if (h > 23 || mi > 59) return std::nullopt;
    return QTime(h, mi);
}

QString formatDay(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

bool inRange(const QDate& date, const QDate& min, const QDate& max) {
    if (!date.isValid()) return false;
    if (min.isValid() && date < min) return false;
    if (max.isValid() && date > max) return false;
    return true;
}

// An invalid date comes back unchanged instead of turning into a bound, so callers can still tell
// that there was no date.
QDate clampToRange(const QDate& date, const QDate& min, const QDate& max) {
    if (!date.isValid()) return date;
    if (min.isValid() && date < min) return min;
    if (max.isValid() && date > max) return max;
    return date;
}

QDate openingDate(const QString& typed, const QDate& min, const QDate& max, const QDate& fallback) {
    if (const auto d = parseTyped(typed)) return clampToRange(*d, min, max);
    const QDate base = fallback.isValid() ? fallback : QDate::currentDate();
    return clampToRange(base, min, max);
}

// 1 May 2024 is a Wednesday (3), so its page runs from Sunday 28 April to 8 June. Five rows would
// not always do: a 31-day month that opens on a Saturday needs 6 + 31 = 37 cells.
QList<DayCell> monthPage(int year, int month, const QDate& min, const QDate& max) {
    QList<DayCell> cells;
    if (daysInMonth(year, month) == 0) return cells;
    const QDate first(year, month, 1);
    // dayOfWeek: Monday 1 .. Sunday 7; Sunday opens the week.
    const QDate start = first.addDays(-(first.dayOfWeek() % 7));
    cells.reserve(42);
    for (int i = 0; i < 42; ++i) {
        const QDate d = start.addDays(i);
        const bool inMonth = d.month() == month && d.year() == year;
        // Cells of neighbouring months are never selectable here, even when their date lies within
        // the bounds.
        cells.append({d, inMonth, inMonth && inRange(d, min, max)});
    }
    return cells;
}

QList<DayCell> weekOf(const QDate& date, const QDate& min, const QDate& max) {
    QList<DayCell> cells;
    if (!date.isValid()) return cells;
    const QDate start = date.addDays(-(date.dayOfWeek() % 7));
    cells.reserve(7);
    for (int i = 0; i < 7; ++i) {
        const QDate d = start.addDays(i);
        // A week has no month of its own, so inMonth is true even when the week crosses into
        // another month.
        cells.append({d, true, inRange(d, min, max)});
    }
    return cells;
}

QDate addMonthsClamped(const QDate& date, int months) {
    // QDate::addMonths already keeps the day within the target month (31/01 + 1 -> 28 or 29/02).
    return date.isValid() ? date.addMonths(months) : date;
}

// Compares the month's two ends with the bounds instead of testing each day. With min at
// 31/05/2024, May still passes because its last day is not before min.
bool monthSelectable(int year, int month, const QDate& min, const QDate& max) {
    const int days = daysInMonth(year, month);
    if (days == 0) return false;
    const QDate first(year, month, 1), last(year, month, days);
    if (min.isValid() && last < min) return false;
    if (max.isValid() && first > max) return false;
    return true;
}

}  // namespace velmar::presenter::dates
