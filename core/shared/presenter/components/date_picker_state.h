#pragma once

#include "core/shared/presenter/components/date_rules.h"

#include <QDate>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The state behind the date, date-range and month-and-year pickers (pt_BR). Days outside the
// range or that do not exist are never offered; the visible month never leaves the range.
class DatePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Single: one day; Range: first choice starts, second ends; MonthYear: a month of a year.
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY changed)
    // Bounds, inclusive; an invalid date means no bound.
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate NOTIFY changed)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate NOTIFY changed)
    // The chosen day (Single, MonthYear: the month's first day); invalid until chosen.
    Q_PROPERTY(QDate selectedDate READ selectedDate NOTIFY changed)
    // The range being chosen; rangeEnd is invalid while only the start is chosen.
    Q_PROPERTY(QDate rangeStart READ rangeStart NOTIFY changed)
    Q_PROPERTY(QDate rangeEnd READ rangeEnd NOTIFY changed)
    // Range mode: the day the arrows walked to, not chosen yet; invalid once a day is chosen.
    Q_PROPERTY(QDate cursorDate READ cursorDate NOTIFY changed)
    Q_PROPERTY(int visibleYear READ visibleYear NOTIFY changed)
    Q_PROPERTY(int visibleMonth READ visibleMonth NOTIFY changed)  // 1..12
    // "dezembro de 2026"
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // 42 cells: {day, date, inMonth, selectable, selected, inRange, cursor}
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    // 12 cells of the visible year: {month, name, selectable, selected}
    Q_PROPERTY(QVariantList months READ months NOTIFY changed)
    Q_PROPERTY(QStringList weekDayNames READ weekDayNames CONSTANT)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    // The choice as "dd/MM/yyyy" ("dd/MM/yyyy - dd/MM/yyyy" for a range, "MM/yyyy" by month).
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY changed)
public:
    enum class Mode { Single, Range, MonthYear };
    Q_ENUM(Mode)

    explicit DatePickerState(QObject* parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    QDate minimumDate() const { return m_min; }
    void setMinimumDate(const QDate& d);
    QDate maximumDate() const { return m_max; }
    void setMaximumDate(const QDate& d);
    QDate selectedDate() const { return m_selected; }
    QDate rangeStart() const { return m_start; }
    QDate rangeEnd() const { return m_end; }
    QDate cursorDate() const { return m_cursor; }
    int visibleYear() const { return m_year; }
    int visibleMonth() const { return m_month; }
    QString title() const;
    QVariantList days() const;
    QVariantList months() const;
    QStringList weekDayNames() const;
    bool canGoBack() const;
    bool canGoForward() const;
    QString selectedText() const;

    // Opens at what the field holds: a typed date outside the range opens at the nearest bound.
    Q_INVOKABLE void openAt(const QString& typed);
    // Range mode: opens with the current period chosen, at its first month. A period that is
    // not a range inside the bounds opens as openAt would, at its start, with nothing chosen.
    Q_INVOKABLE void openRange(const QDate& start, const QDate& end);
    // False (and nothing changes) for a day that cannot be chosen.
    Q_INVOKABLE bool choose(const QDate& date);
    Q_INVOKABLE bool chooseMonth(int year, int month);
    // The keyboard's arrows: the chosen day (Range mode: the cursor, from the last chosen day)
    // moves by `days`; false (nothing moves) past a bound. Single mode with no day chosen walks
    // from today when the visible month holds it (a step past a bound chooses today), otherwise
    // it chooses the month's first selectable day; Range mode starts from that first day.
    Q_INVOKABLE bool step(int days);
    // Range mode: chooses the cursor's day as a click on it would; false without a cursor.
    Q_INVOKABLE bool chooseCursor();
    Q_INVOKABLE void showMonth(int year, int month);
    Q_INVOKABLE void previous();  // a month back (a year in MonthYear mode)
    Q_INVOKABLE void next();
    Q_INVOKABLE void clear();

    // Time pickers: "HH:mm", and whether a typed time exists.
    Q_INVOKABLE static QString timeText(int hour, int minute);
    Q_INVOKABLE static bool isValidTime(const QString& typed);
    Q_INVOKABLE static bool isValidDate(const QString& typed);

signals:
    void changed();

private:
    void show(const QDate& anyDayOfMonth);
    void keepVisibleInRange();

    Mode m_mode = Mode::Single;
    QDate m_min, m_max, m_selected, m_start, m_end, m_cursor;
    int m_year = 0, m_month = 1;
};

}  // namespace velmar::presenter
