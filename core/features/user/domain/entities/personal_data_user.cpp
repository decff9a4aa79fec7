/*
 * Reads the personal data report sent by the service into typed sections and writes it back, and
 * gives each category its wire name and its Portuguese label. Three sections have structs of their
 * own; the other twelve share PersonalDataList and sit in one array addressed by category. The
 * name table, the category order and that array depend on each other, so adding or moving a
 * category touches all three. A section missing from the reply stays empty and is left out again
 * on writing.
 */
#include "core/features/user/domain/entities/personal_data_user.h"

#include "core/shared/domain/failure.h"

namespace velmar {

namespace {
using namespace velmar::json;

// Indexed by the category's integer value, so the order must follow the enum exactly. Too many
// names fail to compile, but too few would leave null pointers at the end.
constexpr const char* kNames[kPersonalDataCategoryCount] = {
    "personalInformation", "additionalInformation", "contactInformation", "addresses", "prayerRequests",
    "churchLinks", "contributions", "creditCards", "churches", "devices", "testimonies", "posts",
    "pastoralCares", "feedbacks", "chats"};
// Offset between a category and its slot in lists: slot i belongs to the name at kFirstList + i.
// All categories from this one onwards must be list sections.
constexpr int kFirstList = int(PersonalDataCategory::addresses);

// The value under key when present and not null; it must then be an object.
const Json* objectAt(const Json& map, const char* key) {
    // Absence is allowed and gives null, whereas a value of the wrong kind, such as a text where a
    // section belongs, is refused by requireObject.
    const Json* value = find(map, {key});
    if (!value) return nullptr;
    return &requireObject(*value, key);
}
}  // namespace

// Has no range check, so the category must be one of the declared values.
QString wireName(PersonalDataCategory category) { return QString::fromLatin1(kNames[int(category)]); }

QString labelOf(PersonalDataCategory category) {
    switch (category) {
    case PersonalDataCategory::personalInformation: return QStringLiteral("Informações Pessoais");
    case PersonalDataCategory::additionalInformation: return QStringLiteral("Informações Complementares");
    case PersonalDataCategory::contactInformation: return QStringLiteral("Informações de Contato");
    case PersonalDataCategory::addresses: return QStringLiteral("Endereços");
    case PersonalDataCategory::prayerRequests: return QStringLiteral("Pedidos de Oração");
    case PersonalDataCategory::churchLinks: return QStringLiteral("Vínculos com Igreja");
    case PersonalDataCategory::contributions: return QStringLiteral("Contribuições");
    case PersonalDataCategory::creditCards: return QStringLiteral("Cartões de Crédito");
    case PersonalDataCategory::churches: return QStringLiteral("Igrejas Administradas");
    case PersonalDataCategory::devices: return QStringLiteral("Dispositivos");
    case PersonalDataCategory::testimonies: return QStringLiteral("Testemunhos");
    case PersonalDataCategory::posts: return QStringLiteral("Posts, Devocionais e Anotações");
    case PersonalDataCategory::pastoralCares: return QStringLiteral("Atendimentos Pastorais");
    case PersonalDataCategory::feedbacks: return QStringLiteral("Feedbacks");
    case PersonalDataCategory::chats: return QStringLiteral("Chats");
    }
    // Reached only by a value that matches no case; with no default branch, compilers can warn
    // when a new category has no label.
    return {};
}

QString toString(PersonalDataCategory category) {
    return QStringLiteral("PersonalDataCategory.") + wireName(category);
}

PersonalDataList PersonalDataList::fromJson(const Json& map) {
    requireObject(map, "list");
    PersonalDataList list;
    if (const Json* count = find(map, {"count"})) {
        // Accepts JSON integers only: 3 passes, while 3.0 and "3" are refused.
        if (!count->is_number_integer()) throw_wrong_kind({"count"});
        list.count = count->get<qint64>();
    }
    if (const Json* items = find(map, {"items"})) {
        if (!items->is_array()) throw_wrong_kind({"items"});
        // Items are kept as raw JSON, so their fields are not checked here. The count is taken as
        // sent and not compared with the number of items: {"count": 3, "items": []} gives a count
        // of 3 and an empty list.
        for (const Json& item : *items) list.items.append(item);
    }
    return list;
}

// The member's name doubles as the JSON key, so renaming a member changes what is read and
// written. VELMAR_READ(id) becomes r.id = readOptText(map, {"id"}); and thus relies on locals
// called r and map. The semicolon is part of the macro, which is why the uses below have none.
#define VELMAR_READ(field) r.field = readOptText(map, {#field});
#define VELMAR_WRITE(field) map[#field] = json::write(field);

PersonalInformation PersonalInformation::fromJson(const Json& map) {
    requireObject(map, "personalInformation");
    PersonalInformation r;
    VELMAR_READ(id) VELMAR_READ(name) VELMAR_READ(birthday) VELMAR_READ(gender) VELMAR_READ(documentNumber)
    VELMAR_READ(documentType) VELMAR_READ(avatar) VELMAR_READ(createdAt) VELMAR_READ(updatedAt)
    return r;
}
Json PersonalInformation::toMap() const {
    Json map = Json::object();
    // Writes each key even when its member is empty, unlike PersonalDataUser::toMap, which leaves
    // out missing sections.
    VELMAR_WRITE(id) VELMAR_WRITE(name) VELMAR_WRITE(birthday) VELMAR_WRITE(gender) VELMAR_WRITE(documentNumber)
    VELMAR_WRITE(documentType) VELMAR_WRITE(avatar) VELMAR_WRITE(createdAt) VELMAR_WRITE(updatedAt)
    return map;
}

AdditionalInformation AdditionalInformation::fromJson(const Json& map) {
    requireObject(map, "additionalInformation");
    AdditionalInformation r;
    VELMAR_READ(bloodType) VELMAR_READ(schooling) VELMAR_READ(maritalStatus) VELMAR_READ(occupation)
    VELMAR_READ(nickname) VELMAR_READ(biography)
    return r;
}
Json AdditionalInformation::toMap() const {
    Json map = Json::object();
    VELMAR_WRITE(bloodType) VELMAR_WRITE(schooling) VELMAR_WRITE(maritalStatus) VELMAR_WRITE(occupation)
    VELMAR_WRITE(nickname) VELMAR_WRITE(biography)
    return map;
}

ContactInformation ContactInformation::fromJson(const Json& map) {
    requireObject(map, "contactInformation");
    ContactInformation r;
    VELMAR_READ(email) VELMAR_READ(phone)
    return r;
}
Json ContactInformation::toMap() const {
    Json map = Json::object();
    VELMAR_WRITE(email) VELMAR_WRITE(phone)
    return map;
}

#undef VELMAR_READ
#undef VELMAR_WRITE

const std::optional<PersonalDataList>& PersonalDataUser::list(PersonalDataCategory category) const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::optional<PersonalDataList> none;
    // Turns the category into an array slot: addresses gives 0, and categories placed before it
    // give a negative index and so the empty result. Those sections are reached through their own
    // members.
    const int index = int(category) - kFirstList;
    return index >= 0 && index < 12 ? lists[index] : none;
}

PersonalDataUser PersonalDataUser::fromJson(const Json& map) {
    requireObject(map, "message");
    PersonalDataUser report;
    if (const Json* v = objectAt(map, "personalInformation")) report.personalInformation = PersonalInformation::fromJson(*v);
    if (const Json* v = objectAt(map, "additionalInformation"))
        report.additionalInformation = AdditionalInformation::fromJson(*v);
    if (const Json* v = objectAt(map, "contactInformation")) report.contactInformation = ContactInformation::fromJson(*v);
    // Each slot is filled from the name at the same offset, so slot 0 comes from "addresses". A
    // missing section leaves its slot without a value, which differs from a list that was sent
    // with no items.
    for (int i = 0; i < 12; ++i)
        if (const Json* v = objectAt(map, kNames[kFirstList + i])) report.lists[i] = PersonalDataList::fromJson(*v);
    return report;
}

Json PersonalDataUser::toMap() const {
    Json map = Json::object();
    if (personalInformation) map["personalInformation"] = personalInformation->toMap();
    if (additionalInformation) map["additionalInformation"] = additionalInformation->toMap();
    if (contactInformation) map["contactInformation"] = contactInformation->toMap();
    for (int i = 0; i < 12; ++i) {
        // Only sections that were present are written, so reading the result again gives the same
        // set of sections.
        if (!lists[i]) continue;
        // Starting from an explicit array makes an empty list come out as [] rather than null. The
        // count is written as it was read, not worked out from the items.
        Json items = Json::array();
        for (const Json& item : lists[i]->items) items.push_back(item);
        map[kNames[kFirstList + i]] = Json{{"count", lists[i]->count}, {"items", items}};
    }
    return map;
}

QString PersonalDataUser::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
