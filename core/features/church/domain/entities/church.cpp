/*
 * Converts a church, its settings and its membership form between JSON and C++ values.
 * Church::fromMap descends into ChurchSettings, which reads sections, which in turn read their
 * fields; the toMap methods cover the same tree on the way out. A form section that lacks its
 * structure raises DataFormatError, which ends the reading of the whole church. The two lists of
 * built-in questions stand apart from this path and are built on first use.
 */
#include "core/features/church/domain/entities/church.h"

#include "core/shared/domain/record_readers.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/failure.h"

namespace velmar {

using namespace velmar::json;

namespace {
// Indexed by the numeric value of FieldType, so the order must match the enum. A new kind needs an
// entry here and a higher loop bound in fieldTypeFrom.
const char* const kFieldTypeNames[] = {"text", "email", "secret", "phone", "cpf",
                                       "date", "boolType", "enumType", "address"};

// A section arrives as an object or as the JSON text of one (what the form editor sends).
FormSectionModel sectionOf(const Json& element) {
    // The last argument of parse turns exceptions off, so malformed text comes back as a discarded
    // value and is reported as DataFormatError. Text that is valid JSON but no object, such as
    // "[1]", goes on to fromMap and meets its requireObject check.
    if (element.is_string()) {
        const Json decoded = Json::parse(element.get<std::string>(), nullptr, false);
        if (decoded.is_discarded()) throw DataFormatError(QStringLiteral("membershipFormSettings"));
        return FormSectionModel::fromMap(decoded);
    }
    return FormSectionModel::fromMap(element);
}

// The callers in this file ignore the returned value and use the call only for its throw, which
// names the absent key.
const Json& required(const Json& map, const char* key) {
    const Json* value = find(map, {key});
    if (!value) throw DataFormatError(QString::fromLatin1(key));
    return *value;
}

// Labels such as "Função" hold accents and need UTF-8 decoding; the variable names are plain
// ASCII, so Latin-1 is enough. The braces fill FormFieldModel in member order.
FormFieldModel field(const char* name, const char* variable, FieldType type, bool required, QStringList options = {}) {
    return {QString::fromUtf8(name), QString::fromLatin1(variable), type, required, std::move(options)};
}
}  // namespace

// FieldType::cpf has index 4 and gives "FieldType.cpf". The index is not checked, so a value
// outside the nine enumerators would read past the table.
QString fieldTypeText(FieldType type) {
    return QStringLiteral("FieldType.") + QString::fromLatin1(kFieldTypeNames[static_cast<int>(type)]);
}

// Inverts fieldTypeText by comparing with each written form in turn: "FieldType.date" matches at i
// = 5, whereas a bare "date" lacks the prefix, matches nothing and becomes text. A value that is
// not a string also becomes text, so an odd kind does not make the form unreadable.
FieldType fieldTypeFrom(const Json& value) {
    if (!value.is_string()) return FieldType::text;
    const QString text = toQString(value.get<std::string>());
    for (int i = 0; i < 9; ++i)
        if (text == fieldTypeText(static_cast<FieldType>(i))) return static_cast<FieldType>(i);
    return FieldType::text;
}

FormFieldModel FormFieldModel::fromMap(const Json& map) {
    requireObject(map, "fields");
    FormFieldModel f;
    f.name = readText(map, {"name"});
    f.variable = readText(map, {"variable"});
    // Without a type the member keeps its initial value, FieldType::text.
    if (const Json* type = find(map, {"type"})) f.type = fieldTypeFrom(*type);
    f.isRequired = readBool(map, {"isRequired"});
    // Even a question without choices must carry the key; this check runs before the list is read,
    // so the failure names "options".
    required(map, "options");
    f.options = readTextList(map, {"options"});
    return f;
}

Json FormFieldModel::toMap() const {
    return Json{{"name", write(name)}, {"variable", write(variable)}, {"type", toStd(fieldTypeText(type))},
                {"isRequired", isRequired}, {"options", json::write(options)}};
}

FormSectionModel FormSectionModel::fromMap(const Json& map) {
    requireObject(map, "membershipFormSettings");
    FormSectionModel s;
    s.title = readText(map, {"title"});
    s.description = readText(map, {"description"});
    // A section without the key is treated as malformed, not as a section with no questions.
    required(map, "fields");
    s.fields = readList<FormFieldModel>(map, {"fields"});
    return s;
}

Json FormSectionModel::toMap() const {
    return Json{{"title", write(title)}, {"description", write(description)}, {"fields", write(fields)}};
}

// The list is initialised on the first call, once even if several threads arrive together. Only
// the role question has options, being the only enumType entry here.
const QList<FormFieldModel>& mandatoryFields() {
    static const QList<FormFieldModel> fields{
        field("Data de Nascimento", "birthday", FieldType::date, true),
        field("Nome", "name", FieldType::text, true),
        field("Email", "email", FieldType::email, true),
        field("Senha", "password", FieldType::secret, true),
        field("Telefone", "phone", FieldType::phone, true),
        field("CPF", "documentNumber", FieldType::cpf, true),
        field("Função", "role", FieldType::enumType, true, {"member", "visitor", "attendee"}),
    };
    return fields;
}

// The enumType entries carry the accepted choices as stored codes, while the labels are
// Portuguese; the text, date and address entries leave options empty.
const QList<FormFieldModel>& optionalFields() {
    static const QList<FormFieldModel> fields{
        field("Tipo Sanguíneo", "bloodType", FieldType::enumType, false, {"A+", "A-", "B+", "B-", "O+", "O-", "AB+", "AB-"}),
        field("Escolaridade", "schooling", FieldType::enumType, false,
              {"notProvided", "earlyChildhoodEducation", "incompleteElementarySchool", "completeElementarySchool",
               "incompleteHighSchool", "completeHighSchool", "incompleteUndergraduate", "completeUndergraduate",
               "postgraduate", "masters", "doctorate"}),
        field("Estado Civil", "maritalStatus", FieldType::enumType, false,
              {"single", "married", "divorced", "widower", "separated"}),
        field("Profissão", "occupation", FieldType::text, false),
        field("Gênero", "gender", FieldType::enumType, false, {"male", "female"}),
        field("Data que aceitou Jesus", "acceptedJesus", FieldType::date, false),
        field("Data de Recepção", "receptionDate", FieldType::date, false),
        field("Membro desde", "memberSince", FieldType::date, false),
        field("Forma de Admissão", "admissionType", FieldType::enumType, false,
              {"baptism", "transfer", "acclamation", "reconciliation", "jurisdiction"}),
        field("Endereço", "address", FieldType::address, false),
    };
    return fields;
}

ChurchSettings ChurchSettings::fromMap(const Json& map) {
    requireObject(map, "settings");
    ChurchSettings s;
    // The third argument is the value for an absent switch: {} gives true for visitors and
    // attendees and false for members, the same as a default-constructed ChurchSettings.
    s.isVisitorAutomatic = readBool(map, {"isVisitorAutomatic"}, true);
    s.isMemberAutomatic = readBool(map, {"isMemberAutomatic"}, false);
    s.isAttendeeAutomatic = readBool(map, {"isAttendeeAutomatic"}, true);
    // The test keeps the member unset when there is no form, since assigning any list, even an
    // empty one, would set it. sectionOf is applied per element, so one list may mix objects and
    // JSON texts.
    if (find(map, {"membershipFormSettings"}))
        s.membershipFormSettings = readList<FormSectionModel>(map, {"membershipFormSettings"}, sectionOf);
    return s;
}

// FormSectionModel does not remember whether it arrived as an object or as text, so both kinds are
// written alike.
Json ChurchSettings::toMap() const {
    return Json{{"isVisitorAutomatic", isVisitorAutomatic},
                {"isMemberAutomatic", isMemberAutomatic},
                {"isAttendeeAutomatic", isAttendeeAutomatic},
                {"membershipFormSettings", write(membershipFormSettings)}};
}

Church Church::fromMap(const Json& map) {
    requireObject(map, "church");
    Church c;
    c.name = readText(map, {"name"});
    c.description = readOptText(map, {"description"});
    c.username = readText(map, {"username"});
    c.status = readOptText(map, {"status"});
    c.recipientId = readOptText(map, {"recipientId"});
    c.customerId = readOptText(map, {"customerId"});
    c.email = readText(map, {"email"});
    c.phone = readText(map, {"phone"});
    c.logo = readOptText(map, {"logo"});
    c.cover = readOptText(map, {"cover"});
    c.documentType = readText(map, {"documentType"});
    c.documentNumber = readText(map, {"documentNumber"});
    c.color = readOptText(map, {"color"});
    c.institutionalVideo = readOptText(map, {"institutionalVideo"});
    c.category = readOptText(map, {"category"});
    c.folderId = readOptText(map, {"folderId"});
    c.tags = readTextList(map, {"tags"});
    c.characteristics = readTextList(map, {"characteristics"});
    // From here on the address is either unset or an object, so later readers need no case for
    // text. The text "a1" becomes {"id": "a1"}; a value of another kind is passed to
    // requireObject.
    if (const Json* address = find(map, {"address"})) {
        if (address->is_string()) c.address = Json{{"id", *address}};
        else c.address = requireObject(*address, "address");
    }
    c.pixFee = readOptDouble(map, {"pixFee"});
    c.boletoFee = readOptDouble(map, {"boletoFee"});
    // Unlike the other fees this one keeps its JSON kind, because the kind sets the unit: 350 is
    // 3.50 reais, while 350.0 is 350 reais. Reading it as a double would erase that difference.
    c.withdrawalFee = readOptMoneyByKind(map, {"withdrawalFee"});
    c.creditCardFee = readOptDouble(map, {"creditCardFee"});
    c.minCreditCardFee = readOptDouble(map, {"minCreditCardFee"});
    c.maxCreditCardFee = readOptDouble(map, {"maxCreditCardFee"});
    c.linkUrl = readOptText(map, {"linkUrl"});
    // The braces list the accepted spellings of one key, here and in the next three reads. toMap
    // writes only the first of them, so a record read with "_id" goes out with "id".
    c.id = readText(map, {"id", "_id"});
    c.owner = readText(map, {"owner", "_owner"});
    c.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate", "createdDate"});
    c.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate", "updatedDate"});
    c.paymentMode = readOptText(map, {"paymentMode"});
    c.defaultBankAccount = record::readOptNested<DefaultBankAccount>(map, "defaultBankAccount");
    c.kycDetails = record::readOptNested<KycDetails>(map, "kycDetails");
    c.automaticAnticipationSettings = record::readOptNested<AutomaticAnticipationSettings>(map, "automaticAnticipationSettings");
    c.transferSettings = record::readOptNested<TransferSettings>(map, "transferSettings");
    c.visibility = readBool(map, {"visibility"});
    c.settings = record::readOptNested<ChurchSettings>(map, "settings");
    return c;
}

// Sets each key on every call, whether or not the member holds a value, so the output has the same
// set of keys for every church. A member added to fromMap must be added here too, or it is lost on
// the next save.
Json Church::toMap() const {
    Json m = Json::object();
    m["name"] = write(name);
    m["description"] = write(description);
    m["username"] = write(username);
    m["status"] = write(status);
    m["recipientId"] = write(recipientId);
    m["customerId"] = write(customerId);
    m["email"] = write(email);
    m["phone"] = write(phone);
    m["logo"] = write(logo);
    m["cover"] = write(cover);
    m["documentType"] = write(documentType);
    m["documentNumber"] = write(documentNumber);
    m["color"] = write(color);
    m["institutionalVideo"] = write(institutionalVideo);
    m["category"] = write(category);
    m["folderId"] = write(folderId);
    m["tags"] = json::write(tags);
    m["characteristics"] = json::write(characteristics);
    m["address"] = write(address);
    m["pixFee"] = json::write(pixFee);
    m["boletoFee"] = json::write(boletoFee);
    m["withdrawalFee"] = json::write(withdrawalFee);
    m["creditCardFee"] = json::write(creditCardFee);
    m["minCreditCardFee"] = json::write(minCreditCardFee);
    m["maxCreditCardFee"] = json::write(maxCreditCardFee);
    m["linkUrl"] = write(linkUrl);
    // An empty id stands for none and goes out as null, so an empty text is not presented as an
    // identifier.
    m["id"] = id.isEmpty() ? Json(nullptr) : Json(toStd(id));
    m["owner"] = write(owner);
    m["createdAt"] = write(createdAt);
    m["updatedAt"] = write(updatedAt);
    m["paymentMode"] = write(paymentMode);
    m["defaultBankAccount"] = write(defaultBankAccount);
    m["kycDetails"] = write(kycDetails);
    m["automaticAnticipationSettings"] = write(automaticAnticipationSettings);
    m["transferSettings"] = write(transferSettings);
    m["visibility"] = visibility;
    m["settings"] = write(settings);
    return m;
}

// The argument replaces the address outright: std::nullopt clears it rather than keeping the old
// one. All other members are copied, and this object is unchanged.
Church Church::copyWith(const std::optional<Json>& newAddress) const {
    Church copy = *this;
    copy.address = newAddress;
    return copy;
}

QString FormFieldModel::toJson() const { return toQString(toMap().dump()); }
// sectionOf accepts this text as a list element, so a section can travel as a string and be read
// back.
QString FormSectionModel::toJson() const { return toQString(toMap().dump()); }
QString ChurchSettings::toJson() const { return toQString(toMap().dump()); }
QString Church::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
