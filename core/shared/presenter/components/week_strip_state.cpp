/*
 * Two dates drive everything: the picked day and a day marking the shown week. Cells, title and
 * arrow states are worked out from them and the range on each read, so changed() is all a view
 * needs to refresh. Paging moves only the shown day, while picking or setting a date moves both
 * and brings the strip to that week.
 */
#include "core/shared/presenter/components/week_strip_state.h"

#include "core/shared/presenter/components/date_rules.h"

#include <QLocale>

#include <algorithm>

namespace velmar::presenter {

WeekStripState::WeekStripState(QObject* parent)
    : QObject(parent), m_selected(QDate::currentDate()), m_shown(m_selected) {}

void WeekStripState::setSelectedDate(const QDate& date) {
    // The picked day set again still passes when another week is shown, which brings its week
    // back.
    if (!date.isValid() || (date == m_selected && date == m_shown)) return;
    m_selected = date;
    m_shown = date;
    emit changed();
}

QVariantList WeekStripState::days() const {
    static const QStringList names{QStringLiteral("Dom"), QStringLiteral("Seg"), QStringLiteral("Ter"), QStringLiteral("Qua"),
                                   QStringLiteral("Qui"), QStringLiteral("Sex"), QStringLiteral("Sáb")};
    const QDate today = QDate::currentDate();
    QVariantList out;
    for (const dates::DayCell& c : dates::weekOf(m_shown, m_min, m_max)) {
        // Qt counts Monday 1 to Sunday 7, so the remainder gives Sunday 0 and Saturday 6, matching
        // the order of names.
        const int weekDay = c.date.dayOfWeek() % 7;  // Sunday 0
        out << QVariantMap{{QStringLiteral("iso"), c.date.toString(Qt::ISODate)},
                           {QStringLiteral("day"), c.date.day()},
                           {QStringLiteral("weekDay"), names[weekDay]},
                           {QStringLiteral("selected"), c.date == m_selected},
                           {QStringLiteral("today"), c.date == today},
                           {QStringLiteral("weekend"), weekDay == 0 || weekDay == 6},
                           {QStringLiteral("selectable"), c.selectable}};
    }
    return out;
}

QString WeekStripState::title() const {
    // The first day that can be picked names the month, so the first week of the range does
    // not show the month before it.
    const QList<dates::DayCell> week = dates::weekOf(m_shown, m_min, m_max);
    const auto first = std::find_if(week.begin(), week.end(), [](const dates::DayCell& c) { return c.selectable; });
    if (first == week.end()) return {};
    // The quotes keep "de" literal; a bare d would be replaced by the day number.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(first->date, QStringLiteral("MMMM 'de' yyyy"));
}

bool WeekStripState::canGoBack() const {
    const QList<dates::DayCell> week = dates::weekOf(m_shown, m_min, m_max);
    // One day of the earlier week in range is enough, and its last day is the nearest. With a
    // minimum on Wednesday the 10th and the week of Sunday the 14th shown, Saturday the 13th
    // allows the step.
    return !week.isEmpty() && dates::inRange(week.first().date.addDays(-1), m_min, m_max);
}

bool WeekStripState::canGoForward() const {
    const QList<dates::DayCell> week = dates::weekOf(m_shown, m_min, m_max);
    return !week.isEmpty() && dates::inRange(week.last().date.addDays(1), m_min, m_max);
}

void WeekStripState::previous() {
    if (!canGoBack()) return;
    // Seven days keep the weekday; the result may itself lie outside the range, as it only marks
    // the week.
    m_shown = m_shown.addDays(-7);
    emit changed();
}

void WeekStripState::next() {
    if (!canGoForward()) return;
    m_shown = m_shown.addDays(7);
    emit changed();
}

bool WeekStripState::choose(const QString& isoDay) {
    const QDate date = QDate::fromString(isoDay, Qt::ISODate);
    if (!date.isValid() || !dates::inRange(date, m_min, m_max)) return false;
    m_selected = date;
    m_shown = date;
    // Sent before picked, so a handler of picked already reads the new selection.
    emit changed();
    emit picked(isoDay);
    return true;
}

}  // namespace velmar::presenter

#include "moc_week_strip_state.cpp"
