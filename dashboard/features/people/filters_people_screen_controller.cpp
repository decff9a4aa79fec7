/*
 * Keeps a working copy of the people filters apart from the values the caller gave, so edits reach
 * the caller only through result(). setValues() fills both; each edit then changes the working
 * copy alone and emits changed(), which refreshes the bound values. Text, ages and option lists
 * can be edited in any order.
 */
#include "dashboard/features/people/filters_people_screen_controller.h"

namespace velmar::people {

void FiltersPeopleScreenController::setValues(const QVariantMap& values) {
    m_given = values;
    m_work = PeopleFilterValues::fromVariantMap(values);
    emit changed();
}

QString FiltersPeopleScreenController::ageText() const {
    return QStringLiteral("Idade: ") + QString::number(roundedAge(m_work.ageStart)) + QStringLiteral(" - ") +
           QString::number(roundedAge(m_work.ageEnd));
}

void FiltersPeopleScreenController::setSearchText(const QString& text) {
    if (m_work.searchName == text) return;
    m_work.searchName = text;
    emit changed();
}

// Maps a section key to its working list; an unknown key gives null, which isSelected() reads as
// not selected and toggle() ignores.
QStringList* FiltersPeopleScreenController::listOf(const QString& key) {
    if (key == QLatin1String("selectedGenders")) return &m_work.genders;
    if (key == QLatin1String("selectedMaritalStatuses")) return &m_work.maritalStatuses;
    if (key == QLatin1String("selectedRoles")) return &m_work.roles;
    if (key == QLatin1String("selectedAdmissionTypes")) return &m_work.admissionTypes;
    if (key == QLatin1String("selectedSchoolings")) return &m_work.schoolings;
    return nullptr;
}

const QStringList* FiltersPeopleScreenController::listOf(const QString& key) const {
    return const_cast<FiltersPeopleScreenController*>(this)->listOf(key);
}

bool FiltersPeopleScreenController::isSelected(const QString& sectionKey, const QString& value) const {
    const QStringList* list = listOf(sectionKey);
    return list && list->contains(value);
}

void FiltersPeopleScreenController::toggle(const QString& sectionKey, const QString& value) {
    QStringList* list = listOf(sectionKey);
    if (!list) return;
    if (!list->removeOne(value)) list->append(value);
    emit changed();
}

void FiltersPeopleScreenController::setAgeRange(double start, double end) {
    m_work.ageStart = std::clamp(start, 0.0, 120.0);
    // The lower bound is the start just clamped, so an end below it is raised: 40 and 30 become 40
    // to 40.
    m_work.ageEnd = std::clamp(end, m_work.ageStart, 120.0);
    emit changed();
}

QVariantMap FiltersPeopleScreenController::result() const {
    PeopleFilterValues out = m_work;
    // An unset search leaves as an empty string, not as a missing value.
    out.searchName = searchText();
    return out.toVariantMap();
}

}  // namespace velmar::people

#include "moc_filters_people_screen_controller.cpp"
