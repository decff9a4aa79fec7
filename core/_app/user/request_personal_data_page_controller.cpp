/*
 * Serves both ends of a personal-data request. One controller keeps a flag per category, sends the
 * wire names of the flagged ones and opens the report page with the reply as its record; the other
 * turns such a report into display data. Information blocks and list sections are rebuilt from the
 * stored report whenever they are read, and the open state of a section is kept apart from them,
 * by its position among the sections shown.
 */
#include "core/_app/user/request_personal_data_page_controller.h"

#include "core/_app/user/edit_user_page_controller.h"

#include "core/features/_blog/domain/entities/blog_post_entity.h"
#include "core/features/address/domain/entities/address.h"
#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/features/pastoralCare/domain/entities/pastoral_care.h"
#include "core/features/people/domain/entities/people.h"
#include "core/features/post/domain/entities/post_entity.h"
#include "core/features/prayer/domain/entities/prayer.h"
#include "core/features/testimony/domain/entities/testimony.h"
#include "core/features/apis/api.h"
#include "core/features/apis/user_api.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/configs/navigator_key.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"

namespace velmar {


namespace {
// The enum order matters: sections() walks by number from here to the category count and treats
// what it meets as a list, while infoBlocks() handles the information records by name.
constexpr int kFirstList = int(PersonalDataCategory::addresses);

// Strings come out without JSON quotes and null as an empty string, which infoBlocks() drops.
// Other values give their JSON text, so the number 12 becomes "12" and true becomes "true".
QString textOf(const Json& value) {
    if (value.is_string()) return json::toQString(value.get_ref<const std::string&>());
    if (value.is_null()) return {};
    return json::toQString(value.dump());
}
// Looks at the key alone: a key whose value is null still counts as present.
bool has(const Json& map, const char* key) { return map.contains(key); }
}  // namespace

// --- request ----------------------------------------------------------------------------

RequestPersonalDataPageController::RequestPersonalDataPageController(QObject* parent)
    : PageController(parent), m_selected(kPersonalDataCategoryCount, false) {}

const QList<PersonalDataCategory>& RequestPersonalDataPageController::shownCategories() {
    // Every category has its row, so "Selecionar Tudo" and the rows never disagree.
    static const QList<PersonalDataCategory> all = [] {
        QList<PersonalDataCategory> list;
        // The cast needs enum values that run from 0 to the count minus one without gaps.
        // m_selected is indexed by the same numbers.
        for (int i = 0; i < kPersonalDataCategoryCount; ++i) list.append(PersonalDataCategory(i));
        return list;
    }();
    return all;
}

// Derived from the flags instead of stored, so clearing a single row also clears "Selecionar
// Tudo".
bool RequestPersonalDataPageController::selectAll() const { return !m_selected.contains(false); }

QVariantList RequestPersonalDataPageController::rows() const {
    QVariantList out;
    for (PersonalDataCategory c : shownCategories())
        out.append(QVariantMap{{"category", wireName(c)}, {"label", labelOf(c)}, {"selected", m_selected[int(c)]}});
    return out;
}

QStringList RequestPersonalDataPageController::selectedNames() const {
    QStringList names;
    for (int i = 0; i < kPersonalDataCategoryCount; ++i)
        if (m_selected[i]) names.append(wireName(PersonalDataCategory(i)));
    return names;
}

void RequestPersonalDataPageController::setSelected(const QString& category, bool on) {
    for (int i = 0; i < kPersonalDataCategoryCount; ++i) {
        // Matches the wire name that rows() put under "category". An unknown name changes nothing
        // and emits nothing.
        if (wireName(PersonalDataCategory(i)) == category) {
            m_selected[i] = on;
            emit selectionChanged();
            return;
        }
    }
}

void RequestPersonalDataPageController::toggleSelectAll(bool on) {
    // Fills the existing list without changing its length, which must stay at the category count
    // because the loops index it without a check.
    m_selected.fill(on);
    emit selectionChanged();
}

void RequestPersonalDataPageController::request() {
    const QStringList names = selectedNames();
    if (names.isEmpty()) {
        emit nothingSelected();
        return;
    }
    // The names were collected before the run, so check boxes changed while the request is pending
    // do not affect it.
    run([names](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::user().requestMyData(names);
        const PersonalDataUser report = co_await guard(std::move(call));
        // The report travels as the navigation's record: the redirect page rebuilds records
        // only for details routes, so through it the report page found none and sent the user
        // back here.
        NavigatorKey::instance()->replace(QStringLiteral("/app/personal-data/confirmed"), QVariant::fromValue(report));
    }, RunOptions{.overlay = true});
}

// --- report -----------------------------------------------------------------------------

void PersonalDataReportController::setPersonalData(const QVariant& value) {
    // A variant of another type is ignored without a signal, so the report already held stays.
    if (value.userType() == qMetaTypeId<PersonalDataUser>()) setReport(value.value<PersonalDataUser>());
}

void PersonalDataReportController::setReport(const PersonalDataUser& report) {
    m_report = report;
    // The report must be stored first, since the count is that of the new report's sections.
    // sections() runs here while m_expanded still has its old length, which is why it checks the
    // index before reading a flag. Flags [true, false] become [true, false, false] for three
    // sections and [true] for one.
    const qsizetype count = sections().size();
    // Positions keep their state; new ones start closed.
    if (count != m_expanded.size()) m_expanded.resize(count, false);
    emit reportChanged();
}

// A key missing from the table falls back to its own name with the first letter raised, so
// "weight" gives "Weight". The table is built once, on the first call.
QString PersonalDataReportController::label(const QString& key) {
    static const QHash<QString, QString> labels = {
        {"id", "ID"},
        {"name", "Nome"},
        {"birthday", "Data de Nascimento"},
        {"gender", "Gênero"},
        {"documentNumber", "Documento"},
        {"documentType", "Tipo de Documento"},
        {"avatar", "Avatar"},
        {"createdAt", "Criado em"},
        {"updatedAt", "Atualizado em"},
        {"bloodType", "Tipo Sanguíneo"},
        {"schooling", "Escolaridade"},
        {"maritalStatus", "Estado Civil"},
        {"occupation", "Ocupação"},
        {"nickname", "Apelido"},
        {"biography", "Biografia"},
        {"email", "E-mail"},
        {"phone", "Telefone"},
    };
    return labels.value(key, capitalize(key));
}

QString PersonalDataReportController::capitalize(const QString& text) {
    if (text.isEmpty()) return text;
    return text.left(1).toUpper() + text.mid(1);
}

// Turns a stored value into its display form, chosen by the raw key and not by the translated
// label. A code that is not among the options, or a key without a rule, gives the value back as
// received.
QString PersonalDataReportController::formatField(const QString& key, const QString& value) {
    // The same codes and labels as the profile editor.
    const auto labelIn = [&value](const QVariantList& options) {
        for (const QVariant& option : options)
            if (option.toMap().value("value").toString() == value) return option.toMap().value("label").toString();
        return value;
    };
    if (key == u"gender") return labelIn(EditUserPageController::genderOptions());
    if (key == u"schooling") return labelIn(EditUserPageController::schoolingOptions());
    if (key == u"maritalStatus") return labelIn(EditUserPageController::maritalStatusOptions());
    if (key == u"birthday") return QzFormat::convertDate(value, QStringLiteral("dd/MM/yyyy"));
    if (key == u"documentNumber") return QzFormat::document(value);
    return value;
}

// Tries ever weaker readings until one gives a line: a known record type, then a title, name or id
// alone, then up to two free-text fields, and last a fixed text.
QString PersonalDataReportController::itemToString(const Json& item) {
    if (!item.is_object()) return textOf(item);
    // Each rule reads the object as its record; one that does not read falls to the next rule.
    struct Rule {
        const char* first;
        const char* second;  // nullptr: the first key alone decides
        QString (*text)(const Json&);
    };
    // Order decides when an object fits several rules. One with title, description and excerpt is
    // read as a Prayer and reaches the BlogPostEntity rule only if the Prayer reading throws. One
    // with street, name and email is read as an Address first, so a new rule must be placed with
    // the keys of the earlier ones in mind.
    static const Rule rules[] = {
        {"road", nullptr, [](const Json& m) { return Address::fromMap(m).toReadableString(); }},
        {"street", nullptr, [](const Json& m) { return Address::fromMap(m).toReadableString(); }},
        {"postalCode", nullptr, [](const Json& m) { return Address::fromMap(m).toReadableString(); }},
        {"name", "email", [](const Json& m) { return User::fromMap(m).toReadableString(); }},
        {"amount", "paymentType", [](const Json& m) { return DonationDetail::fromMap(m).toReadableString(); }},
        {"title", "description", [](const Json& m) { return Prayer::fromMap(m).toReadableString(); }},
        {"category", "description", [](const Json& m) { return Testimony::fromMap(m).toReadableString(); }},
        {"role", "user", [](const Json& m) { return People::fromMap(m).toReadableString(); }},
        {"reason", "servedBy", [](const Json& m) { return PastoralCare::fromMap(m).toReadableString(); }},
        {"content", "type", [](const Json& m) { return PostEntity::fromMap(m).toReadableString(); }},
        {"title", "excerpt", [](const Json& m) { return BlogPostEntity::fromMap(m).toReadableString(); }},
    };
    for (const Rule& rule : rules) {
        if (!has(item, rule.first) || (rule.second && !has(item, rule.second))) continue;
        try {
            return rule.text(item);
        } catch (const std::exception&) {
        }
    }
    // Reached when no rule matched or the matching ones threw. Title goes before name and name
    // before id; an object with just id 7 gives "ID: 7".
    if (has(item, "title")) return textOf(item["title"]);
    if (has(item, "name")) return textOf(item["name"]);
    if (has(item, "id")) return QStringLiteral("ID: ") + textOf(item["id"]);
    QStringList parts;
    for (const char* key : {"description", "content", "subject", "comment"}) {
        // The key must be known to exist before item[key], because operator[] on a const Json does
        // not insert a missing one. Nulls and empty texts are skipped, so an empty description
        // with content "A", subject "B" and comment "C" gives "A - B".
        if (!item.contains(key) || item[key].is_null()) continue;
        const QString text = textOf(item[key]);
        if (!text.isEmpty()) parts.append(text);
    }
    if (parts.isEmpty()) return QStringLiteral("Dados registrados");
    return parts.mid(0, 2).join(QStringLiteral(" - "));
}

QVariantList PersonalDataReportController::infoBlocks() const {
    QVariantList out;
    // A record that is present gets its block even when its values are all empty; the block then
    // has a title and no lines.
    const auto block = [&out](const QString& title, const Json& map) {
        QStringList lines;
        for (auto it = map.begin(); it != map.end(); ++it) {
            const QString value = textOf(it.value());
            if (value.isEmpty()) continue;
            const QString key = QString::fromStdString(it.key());
            lines.append(capitalize(label(key)) + QStringLiteral(": ") + formatField(key, value));
        }
        out.append(QVariantMap{{"title", title}, {"lines", lines}});
    };
    if (m_report.personalInformation)
        block(labelOf(PersonalDataCategory::personalInformation), m_report.personalInformation->toMap());
    if (m_report.additionalInformation)
        block(labelOf(PersonalDataCategory::additionalInformation), m_report.additionalInformation->toMap());
    if (m_report.contactInformation)
        block(labelOf(PersonalDataCategory::contactInformation), m_report.contactInformation->toMap());
    return out;
}

QVariantList PersonalDataReportController::sections() const {
    QVariantList out;
    for (int i = kFirstList; i < kPersonalDataCategoryCount; ++i) {
        const auto category = PersonalDataCategory(i);
        const auto& list = m_report.list(category);
        // The service's count decides whether a section appears, while the number in its header is
        // that of the items received.
        if (!list || list->count < 1) continue;
        QStringList lines;
        for (const Json& item : list->items) lines.append(itemToString(item));
        // Taken before the append, so it is the position among the sections shown and not the
        // category number. If the first two list categories are skipped, the third gets index 0.
        // setExpanded() expects this same position.
        const qsizetype index = out.size();
        out.append(QVariantMap{{"title", labelOf(category)},
                               {"header", labelOf(category) + QStringLiteral(" (") +
                                              QString::number(list->items.size()) + QLatin1Char(')')},
                               {"lines", lines},
                               {"expanded", index < m_expanded.size() && m_expanded[index]}});
    }
    return out;
}

void PersonalDataReportController::setExpanded(int index, bool open) {
    // The list has one flag per section shown, so a position beyond the current report is ignored,
    // as is a state already set.
    if (index < 0 || index >= m_expanded.size() || m_expanded[index] == open) return;
    m_expanded[index] = open;
    // The open state is part of what sections() returns, so its notify signal must follow for
    // bindings to read it again.
    emit reportChanged();
}

}  // namespace velmar

#include "moc_request_personal_data_page_controller.cpp"
