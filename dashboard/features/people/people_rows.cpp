/*
 * Builds the rows of the people list, the pending list and the picker, and holds the option tables
 * and conversions behind the people filter. Each row builder starts from baseRow, adds its own
 * texts and ends in rowOf, which pairs the map with the record it came from. The key lists at the
 * end repeat the keys of those maps and must change with them. The table in filterSections also
 * serves as the dictionary for optionLabel, and its section keys are the ones under which the
 * filter values are written and read.
 */
#include "dashboard/features/people/people_rows.h"

#include "core/shared/utils/qz_format.h"

#include <cmath>

namespace velmar::people {

namespace detail_people_rows {
// Holds pointers to string literals only while the table is being built; section copies both into
// QStrings.
struct Option {
    const char* value;
    const char* label;
};

// Keys and values are plain ASCII and read as Latin-1, whereas titles and labels carry accents and
// must be read as UTF-8.
QVariantMap section(const char* title, const char* key, std::initializer_list<Option> options) {
    QVariantList list;
    for (const Option& o : options)
        list << QVariantMap{{QStringLiteral("value"), QString::fromLatin1(o.value)},
                            {QStringLiteral("label"), QString::fromUtf8(o.label)}};
    return {{QStringLiteral("title"), QString::fromUtf8(title)},
            {QStringLiteral("key"), QString::fromLatin1(key)},
            {QStringLiteral("options"), list}};
}

// Text made only of blanks counts as none. The presence test comes first, so the optional is
// dereferenced only when it holds something.
bool hasText(const std::optional<QString>& text) { return text && !text->trimmed().isEmpty(); }
bool hasText(const QString& text) { return !text.trimmed().isEmpty(); }

// Turns "nothing ticked" into an unset filter, which is different from a filter holding an empty
// list.
std::optional<QStringList> listOrNull(const QStringList& list) {
    if (list.isEmpty()) return std::nullopt;
    return list;
}

QString dayOf(const QString& date) { return QzFormat::convertDate(date, QStringLiteral("dd/MM/yyyy")); }

// These three keys head each of the key lists at the end, so a change here affects all three kinds
// of row.
QVariantMap baseRow(const People& p) {
    return {{QStringLiteral("id"), p.id},
            {QStringLiteral("name"), p.user.name},
            {QStringLiteral("photo"), hasText(p.photo) ? *p.photo : QString()}};
}

// The full record travels beside its display map, so the person can be taken from a row without a
// search by id.
QVariant rowOf(const People& p, const QVariantMap& map) {
    return QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(p), map});
}
}  // namespace detail_people_rows

using namespace detail_people_rows;

// An unknown role is shown as it came. "admin" has a label here but no option in the "Função"
// filter, so optionLabel would not find it.
QString roleLabel(const QString& role) {
    if (role == QLatin1String("admin")) return QStringLiteral("Administrador");
    if (role == QLatin1String("member")) return QStringLiteral("Membro");
    if (role == QLatin1String("visitor")) return QStringLiteral("Visitante");
    if (role == QLatin1String("attendee")) return QStringLiteral("Frequentador");
    return role;
}

QVariantList filterSections() {
    // Built on the first call and then kept, so later calls hand out the same list cheaply. The
    // option values are the keys stored in the records, which is why the record sheet can look its
    // labels up here; changing one breaks both the filter and that lookup.
    static const QVariantList sections{
        section("Sexo", "selectedGenders", {{"male", "Masculino"}, {"female", "Feminino"}}),
        section("Estado Civil", "selectedMaritalStatuses",
                {{"single", "Solteiro(a)"}, {"married", "Casado(a)"}, {"divorced", "Divorciado(a)"},
                 {"widower", "Viúvo(a)"}, {"separated", "Separado(a)"}}),
        section("Função", "selectedRoles", {{"member", "Membro"}, {"visitor", "Visitante"}, {"attendee", "Frequentador"}}),
        section("Tipo de Admissão", "selectedAdmissionTypes",
                {{"baptism", "Batismo"}, {"transfer", "Transferência"}, {"acclamation", "Aclamação"},
                 {"reconciliation", "Reconciliação"}, {"jurisdiction", "Jurisdição"}}),
        section("Escolaridade", "selectedSchoolings",
                {{"notProvided", "Não informado"}, {"earlyChildhoodEducation", "Educação Infantil"},
                 {"incompleteElementarySchool", "Ensino Fundamental Incompleto"},
                 {"completeElementarySchool", "Ensino Fundamental Completo"},
                 {"incompleteHighSchool", "Ensino Médio Incompleto"}, {"completeHighSchool", "Ensino Médio Completo"},
                 {"incompleteUndergraduate", "Ensino Superior Incompleto"},
                 {"completeUndergraduate", "Ensino Superior Completo"}, {"postgraduate", "Pós-graduação"},
                 {"masters", "Mestrado"}, {"doctorate", "Doutorado"}}),
    };
    return sections;
}

// An unknown section gives an empty list, so optionLabel needs no separate test for it.
QVariantList optionsOf(const QString& sectionKey) {
    for (const QVariant& s : filterSections()) {
        // The local map hides the helper function section inside this loop.
        const QVariantMap section = s.toMap();
        if (section.value(QStringLiteral("key")).toString() == sectionKey) return section.value(QStringLiteral("options")).toList();
    }
    return {};
}

// An unknown section and an unknown key both end in nullopt, leaving the fallback to the caller:
// "selectedRoles" with "admin" gives nullopt, with "member" it gives "Membro".
std::optional<QString> optionLabel(const QString& sectionKey, const QString& key) {
    for (const QVariant& o : optionsOf(sectionKey)) {
        const QVariantMap option = o.toMap();
        if (option.value(QStringLiteral("value")).toString() == key) return option.value(QStringLiteral("label")).toString();
    }
    return std::nullopt;
}

// "accepted" is worded as "Ativo", so the label is not a literal translation of the key; an
// unknown status is shown unchanged.
QString statusLabel(const QString& status) {
    if (status == QLatin1String("pending")) return QStringLiteral("Pendente");
    if (status == QLatin1String("accepted")) return QStringLiteral("Ativo");
    if (status == QLatin1String("denied")) return QStringLiteral("Negado");
    if (status == QLatin1String("cancelled")) return QStringLiteral("Cancelado");
    return status;
}

qint64 roundedAge(double years) { return static_cast<qint64>(std::round(years)); }

// Lists without a choice are left unset through listOrNull, while the two ages are filled in
// whatever the range is. The search text is passed on untrimmed.
PeopleListFilters PeopleFilterValues::toFilters(std::optional<QString> module) const {
    PeopleListFilters f;
    f.roles = listOrNull(roles);
    f.genders = listOrNull(genders);
    f.maritalStatuses = listOrNull(maritalStatuses);
    f.admissionTypes = listOrNull(admissionTypes);
    f.schoolings = listOrNull(schoolings);
    f.module = std::move(module);
    f.search = searchName;
    f.ageMin = roundedAge(ageStart);
    f.ageMax = roundedAge(ageEnd);
    return f;
}

// The counterpart of fromVariantMap: both must use the same keys, and the age range must stay a
// list of exactly two numbers, start first. An absent search is written as an invalid variant,
// which is read back as no search.
QVariantMap PeopleFilterValues::toVariantMap() const {
    return {{QStringLiteral("selectedGenders"), genders},
            {QStringLiteral("searchName"), searchName ? QVariant(*searchName) : QVariant()},
            {QStringLiteral("selectedMaritalStatuses"), maritalStatuses},
            {QStringLiteral("selectedAdmissionTypes"), admissionTypes},
            {QStringLiteral("selectedRoles"), roles},
            {QStringLiteral("selectedSchoolings"), schoolings},
            {QStringLiteral("selectedAgeRange"), QVariantList{ageStart, ageEnd}}};
}

PeopleFilterValues PeopleFilterValues::fromVariantMap(const QVariantMap& map) {
    PeopleFilterValues v;
    // A missing key gives an invalid variant and so an empty list, meaning that a partial map is
    // accepted and simply selects less.
    v.genders = map.value(QStringLiteral("selectedGenders")).toStringList();
    v.maritalStatuses = map.value(QStringLiteral("selectedMaritalStatuses")).toStringList();
    v.admissionTypes = map.value(QStringLiteral("selectedAdmissionTypes")).toStringList();
    v.roles = map.value(QStringLiteral("selectedRoles")).toStringList();
    v.schoolings = map.value(QStringLiteral("selectedSchoolings")).toStringList();
    const QVariant search = map.value(QStringLiteral("searchName"));
    // Both tests are needed: a missing key is an invalid variant, while a null from script code is
    // a valid variant that holds null. Without the second one it would become an empty search
    // text.
    if (search.isValid() && !search.isNull()) v.searchName = search.toString();
    const QVariantList range = map.value(QStringLiteral("selectedAgeRange")).toList();
    // A range that does not have two entries is ignored and the default ages stay in force.
    if (range.size() == 2) {
        v.ageStart = std::clamp(range.at(0).toDouble(), 0.0, 120.0);
        // The start must be clamped first, because it is the lower bound here and std::clamp
        // requires that bound not to exceed 120. So {-5, 200} becomes 0 to 120, and a reversed
        // {70, 30} becomes 70 to 70.
        v.ageEnd = std::clamp(range.at(1).toDouble(), v.ageStart, 120.0);
    }
    return v;
}

QVariant listRow(const People& p) {
    QVariantMap map = baseRow(p);
    // The text is kept in a variable because it appears alone and again at the head of numberLine:
    // "152 • Membro", or "S/N • Sem função" when both are missing.
    const QString number = p.registrationNumber ? QString::number(*p.registrationNumber) : QStringLiteral("S/N");
    map.insert(QStringLiteral("registration"), number);
    map.insert(QStringLiteral("numberLine"),
               number + QStringLiteral(" • ") + (hasText(p.role) ? roleLabel(p.role) : QStringLiteral("Sem função")));
    // Falls back to the creation date when there is no membership date, and the wording changes
    // with it so the reader knows which date is shown.
    map.insert(QStringLiteral("sinceLine"), hasText(p.memberSince)
                                                ? QStringLiteral("Membro desde ") + dayOf(*p.memberSince)
                                                : QStringLiteral("Cadastrado em ") + dayOf(p.createdAt));
    map.insert(QStringLiteral("role"), roleLabel(p.role));
    map.insert(QStringLiteral("phone"), p.user.phone ? *p.user.phone : QStringLiteral("N/A"));
    map.insert(QStringLiteral("email"), p.user.email ? *p.user.email : QStringLiteral("N/A"));
    return rowOf(p, map);
}

QVariant pendingRow(const People& p) {
    QVariantMap map = baseRow(p);
    // One flag picks both texts below, so the state line and the action offered cannot contradict
    // each other.
    const bool approve = p.awaitsApproval();
    map.insert(QStringLiteral("awaitsApproval"), approve);
    map.insert(QStringLiteral("stateLine"), approve ? QStringLiteral("Aguardando aprovação") : QStringLiteral("Aguardando vincular"));
    // This key holds the wording of the action to take, not the status field of the record.
    map.insert(QStringLiteral("status"), approve ? QStringLiteral("Aprovar") : QStringLiteral("Vincular"));
    map.insert(QStringLiteral("sinceLine"),
               QStringLiteral("Pendente desde ") + QzFormat::convertDate(p.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm")));
    return rowOf(p, map);
}

// The selection is written into the map when the row is built, so a changed choice needs a new
// row.
QVariant pickerRow(const People& p, bool selected) {
    QVariantMap map = baseRow(p);
    map.insert(QStringLiteral("role"), roleLabel(p.role));
    map.insert(QStringLiteral("selected"), selected);
    return rowOf(p, map);
}

// The names must match the keys listRow inserts, including the three from baseRow.
QStringList listRowKeys() {
    return {"id", "name", "photo", "registration", "numberLine", "sinceLine", "role", "phone", "email"};
}
// Paired with pendingRow in the same way; its sinceLine also carries the time of day, unlike the
// one in listRow.
QStringList pendingRowKeys() { return {"id", "name", "photo", "awaitsApproval", "stateLine", "status", "sinceLine"}; }
QStringList pickerRowKeys() { return {"id", "name", "photo", "role", "selected"}; }

}  // namespace velmar::people
