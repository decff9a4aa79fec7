/*
 * Holds the visible month, the bounds and the current choice of a calendar, and builds the cells
 * and texts that QML draws from them. Clicks end in choose() or chooseMonth(), arrow keys in
 * step(), which chooses at once in Single mode but only moves a cursor in Range mode. show()
 * changes the visible month without a signal, so each public change sets all its fields first and
 * then emits changed() once. The getters compute their result from those fields on every read.
 */
#include "core/shared/presenter/components/date_picker_state.h"

#include <QLocale>

namespace velmar::presenter {

namespace {
const QLocale& ptBR() {
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}
}  // namespace

// Starting on today's month gives m_year and m_month real values before any getter builds a date
// from them.
DatePickerState::DatePickerState(QObject* parent) : QObject(parent) { show(QDate::currentDate()); }

void DatePickerState::setMode(Mode mode) {
    if (m_mode == mode) return;
    m_mode = mode;
    // A choice made in one mode has no meaning in another, so it is dropped; clear() also sends
    // the signal for the new mode.
    clear();
}

void DatePickerState::setMinimumDate(const QDate& d) {
    if (m_min == d) return;
    m_min = d;
    keepVisibleInRange();
    emit changed();
}

void DatePickerState::setMaximumDate(const QDate& d) {
    if (m_max == d) return;
    m_max = d;
    keepVisibleInRange();
    emit changed();
}

// Only the year and month of the clamped day are kept. The choice itself is not checked against a
// new bound.
void DatePickerState::keepVisibleInRange() { show(dates::clampToRange(QDate(m_year, m_month, 1), m_min, m_max)); }

void DatePickerState::show(const QDate& d) {
    // An invalid date leaves the visible month as it was, so m_year and m_month keep naming a real
    // month.
    if (!d.isValid()) return;
    m_year = d.year();
    m_month = d.month();
}

QString DatePickerState::title() const {
    return QStringLiteral("%1 de %2").arg(ptBR().standaloneMonthName(m_month, QLocale::LongFormat).toLower()).arg(m_year);
}

QVariantList DatePickerState::days() const {
    QVariantList out;
    for (const dates::DayCell& c : dates::monthPage(m_year, m_month, m_min, m_max)) {
        // The page also holds days of the neighbouring months. They are never marked, so a chosen
        // day shows only in its own month.
        const bool selected = c.inMonth && (c.date == m_selected || c.date == m_start || c.date == m_end);
        // Both ends count: for 5 to 8, days 5 and 8 are selected and inRange, 6 and 7 only
        // inRange. With just a start, no day is inRange.
        const bool between = c.inMonth && m_start.isValid() && m_end.isValid() && c.date >= m_start && c.date <= m_end;
        out.append(QVariantMap{{"day", c.date.day()}, {"date", c.date}, {"inMonth", c.inMonth},
                               {"selectable", c.selectable}, {"selected", selected}, {"inRange", between},
                               {"cursor", c.inMonth && c.date == m_cursor}});
    }
    return out;
}

QVariantList DatePickerState::months() const {
    QVariantList out;
    for (int m = 1; m <= 12; ++m) {
        out.append(QVariantMap{{"month", m},
                               {"name", ptBR().standaloneMonthName(m, QLocale::ShortFormat).toLower().remove('.')},
                               {"selectable", dates::monthSelectable(m_year, m, m_min, m_max)},
                               {"selected", m_selected.isValid() && m_selected.year() == m_year && m_selected.month() == m}});
    }
    return out;
}

QStringList DatePickerState::weekDayNames() const {
    QStringList names;
    // Qt numbers the days from 1 for Monday to 7 for Sunday, so putting 7 first makes the week
    // start on Sunday.
    for (int d : {7, 1, 2, 3, 4, 5, 6}) names << ptBR().standaloneDayName(d, QLocale::NarrowFormat).toUpper();
    return names;
}

bool DatePickerState::canGoBack() const {
    if (!m_min.isValid()) return true;
    // Whole months are compared, so the day of the bound does not matter: with a minimum of 15
    // March, April can go back and March cannot. MonthYear pages by year and compares only years.
    return m_mode == Mode::MonthYear ? m_year > m_min.year() : QDate(m_year, m_month, 1) > QDate(m_min.year(), m_min.month(), 1);
}

bool DatePickerState::canGoForward() const {
    if (!m_max.isValid()) return true;
    return m_mode == Mode::MonthYear ? m_year < m_max.year() : QDate(m_year, m_month, 1) < QDate(m_max.year(), m_max.month(), 1);
}

QString DatePickerState::selectedText() const {
    switch (m_mode) {
    case Mode::Single: return dates::formatDay(m_selected);
    case Mode::MonthYear: return m_selected.isValid() ? m_selected.toString(QStringLiteral("MM/yyyy")) : QString();
    case Mode::Range:
        if (!m_start.isValid()) return {};
        if (!m_end.isValid()) return dates::formatDay(m_start);
        return dates::formatDay(m_start) + QStringLiteral(" - ") + dates::formatDay(m_end);
    }
    return {};
}

void DatePickerState::openAt(const QString& typed) {
    const QDate at = dates::openingDate(typed, m_min, m_max, m_selected.isValid() ? m_selected : QDate::currentDate());
    // A typed day inside the range is the current choice; one outside only decides where to open.
    const auto parsed = dates::parseTyped(typed);
    // Text that is not a date leaves the earlier choice in place.
    if (parsed && m_mode == Mode::Single && dates::inRange(*parsed, m_min, m_max)) m_selected = *parsed;
    m_cursor = QDate();
    show(at);
    emit changed();
}

void DatePickerState::openRange(const QDate& start, const QDate& end) {
    // The period is taken whole or not at all, so a start is never kept without its end here.
    const bool whole = start.isValid() && end.isValid() && start <= end && dates::inRange(start, m_min, m_max) &&
                       dates::inRange(end, m_min, m_max);
    m_start = whole ? start : QDate();
    m_end = whole ? end : QDate();
    m_cursor = QDate();
    // The start is passed on as typed text so that it follows the same opening rule as openAt();
    // an invalid start is passed as empty text.
    show(dates::openingDate(start.isValid() ? start.toString(QStringLiteral("dd/MM/yyyy")) : QString(), m_min, m_max,
                            QDate::currentDate()));
    emit changed();
}

bool DatePickerState::choose(const QDate& date) {
    if (!dates::inRange(date, m_min, m_max)) return false;
    if (m_mode == Mode::Range) {
        // A second day before the start begins the range again from it.
        if (!m_start.isValid() || m_end.isValid() || date < m_start) {
            m_start = date;
            m_end = QDate();
        } else {
            m_end = date;
        }
        m_cursor = QDate();
    } else {
        m_selected = date;
    }
    show(date);
    emit changed();
    return true;
}

bool DatePickerState::step(int days) {
    const QDate first = dates::clampToRange(QDate(m_year, m_month, 1), m_min, m_max);
    if (m_mode == Mode::Single) {
        // The walk starts from the chosen day even when another month is visible; choose() then
        // brings its month back into view.
        if (m_selected.isValid()) return choose(m_selected.addDays(days));
        // An empty field's calendar opens on today: the first arrow walks from there, as from a
        // chosen day, instead of jumping to the month's first day (or landing on today unmoved).
        const QDate today = QDate::currentDate();
        if (today.year() != m_year || today.month() != m_month || !dates::inRange(today, m_min, m_max)) return choose(first);
        // A refused choose() changes nothing, so the second call can follow it. If today is the
        // maximum, a step of 1 is refused and today is chosen instead.
        return choose(today.addDays(days)) || choose(today);
    }
    if (m_mode != Mode::Range) return false;
    // A choice is made by Enter or Space on the cursor, so walking never changes the range.
    const QDate from = m_cursor.isValid() ? m_cursor : m_end.isValid() ? m_end : m_start;
    const QDate to = from.isValid() ? from.addDays(days) : first;
    if (!dates::inRange(to, m_min, m_max)) return false;
    m_cursor = to;
    show(to);
    emit changed();
    return true;
}

// choose() clears the cursor on success, so a second call without another step returns false.
bool DatePickerState::chooseCursor() { return m_mode == Mode::Range && m_cursor.isValid() && choose(m_cursor); }

bool DatePickerState::chooseMonth(int year, int month) {
    if (!dates::monthSelectable(year, month, m_min, m_max)) return false;
    // The first day stands for the whole month; months() and selectedText() read only its year and
    // month.
    m_selected = QDate(year, month, 1);
    show(m_selected);
    emit changed();
    return true;
}

void DatePickerState::showMonth(int year, int month) {
    if (dates::daysInMonth(year, month) == 0) return;
    m_cursor = QDate();  // a cursor left in another month would be chosen unseen
    // The date tested is a first day, so the lower bound is moved to its month's first day too:
    // with a minimum of 15 March, 1 March is within it.
    show(dates::clampToRange(QDate(year, month, 1), m_min.isValid() ? QDate(m_min.year(), m_min.month(), 1) : m_min, m_max));
    emit changed();
}

void DatePickerState::previous() {
    if (!canGoBack()) return;
    m_cursor = QDate();
    // Counting from the first day keeps addMonths() from shortening a day such as the 31st;
    // January steps back to December of the year before.
    show(QDate(m_year, m_month, 1).addMonths(m_mode == Mode::MonthYear ? -12 : -1));
    emit changed();
}

void DatePickerState::next() {
    if (!canGoForward()) return;
    m_cursor = QDate();
    show(QDate(m_year, m_month, 1).addMonths(m_mode == Mode::MonthYear ? 12 : 1));
    emit changed();
}

void DatePickerState::clear() {
    // The visible month and the bounds stay, so an open calendar does not jump.
    m_selected = m_start = m_end = m_cursor = QDate();
    emit changed();
}

QString DatePickerState::timeText(int hour, int minute) {
    // Hours run from 0 to 23 and minutes from 0 to 59; 9 and 5 give "09:05", while 24 and 0 give
    // an empty text.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return {};
    return QTime(hour, minute).toString(QStringLiteral("HH:mm"));
}

bool DatePickerState::isValidTime(const QString& typed) { return dates::parseTypedTime(typed).has_value(); }

// Being static, it knows no bounds: a date outside the range still counts as valid here.
bool DatePickerState::isValidDate(const QString& typed) { return dates::parseTyped(typed).has_value(); }

}  // namespace velmar::presenter

#include "moc_date_picker_state.cpp"
