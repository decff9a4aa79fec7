#pragma once

#include "core/features/apis/people_api.h"
#include "core/features/people/domain/entities/people.h"
#include "core/shared/presenter/state/record_list_model.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace velmar::people {

// "admin" "Administrador", "member" "Membro", "visitor" "Visitante", "attendee" "Frequentador";
// any other role as it is.
QString roleLabel(const QString& role);

// The label of a key in one of the filter sections ("selectedGenders", "selectedMaritalStatuses",
// "selectedAdmissionTypes", "selectedSchoolings"); none when the section has no such key.
std::optional<QString> optionLabel(const QString& sectionKey, const QString& key);
// [{value, label}] of one filter section, in screen order.
QVariantList optionsOf(const QString& sectionKey);
// "pending" "Pendente", "accepted" "Ativo", "denied" "Negado", "cancelled" "Cancelado"; others as they are.
QString statusLabel(const QString& status);

// The filter screen's option sections: [{title, key, options: [{value, label}]}] in screen order.
QVariantList filterSections();

// The seven values the people pages filter by, as the filter screen takes and hands them back.
struct PeopleFilterValues {
    QStringList genders, maritalStatuses, admissionTypes, roles, schoolings;
    std::optional<QString> searchName;  // none until a search was applied
    double ageStart = 0;
    double ageEnd = 120;

    // An empty list goes as null, ages rounded (halves away from zero), the search as held.
    PeopleListFilters toFilters(std::optional<QString> module = std::nullopt) const;
    // Keys "selectedGenders", "searchName", "selectedMaritalStatuses", "selectedAdmissionTypes",
    // "selectedRoles", "selectedSchoolings", "selectedAgeRange" ([start, end]).
    QVariantMap toVariantMap() const;
    static PeopleFilterValues fromVariantMap(const QVariantMap& map);
    bool operator==(const PeopleFilterValues&) const = default;
};

// Whole years, halves away from zero (17.5 -> 18, 64.4 -> 64).
qint64 roundedAge(double years);

// What the people list's card and table row show of a person, beside the record itself.
QVariant listRow(const People& p);
// The pending list's card and row.
QVariant pendingRow(const People& p);
// The picker's card and row; `selected` marks the card.
QVariant pickerRow(const People& p, bool selected);

// The role keys each of these rows carries (fixed, so a further page inserts rows).
QStringList listRowKeys();
QStringList pendingRowKeys();
QStringList pickerRowKeys();

}  // namespace velmar::people
