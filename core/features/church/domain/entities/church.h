/*
 * Models a church, its approval policy and its membership form as value records that can be copied
 * freely. Church holds ChurchSettings, which holds sections, which hold fields. Each record pairs
 * fromMap with toMap for JSON and offers a fieldList, from which the record helpers work out
 * equality, hash and printable text. A new member has to be entered in fromMap, toMap and
 * fieldList by hand; the compiler does not notice a gap.
 */
#pragma once

#include "core/features/church/domain/entities/church_payment_records.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// Kinds of a membership-form question; written "FieldType.<name>".
enum class FieldType { text, email, secret, phone, cpf, date, boolType, enumType, address };
QString fieldTypeText(FieldType type);
inline QString recordText(FieldType type) { return fieldTypeText(type); }
// Any text that is not one of the nine written forms reads as text.
FieldType fieldTypeFrom(const Json& value);

// One question of the membership form. It has to stay an aggregate with this member order, because
// the built-in questions are created from a brace list of name, variable, type, isRequired and
// options.
struct FormFieldModel {
    QString name;
    // Identifies the question apart from its label: the built-in question labelled "CPF" has the
    // variable "documentNumber".
    QString variable;
    FieldType type = FieldType::text;
    bool isRequired = false;
    // The choices of an enumType question, such as "male" and "female" for gender; empty for the
    // built-in questions of other kinds.
    QStringList options;

    static FormFieldModel fromMap(const Json& map);  // "options" must be present
    Json toMap() const;
    QString toJson() const;
    // Static because it describes the type and not one object: it holds member pointers that can
    // be applied to any instance. A member left out here would no longer count in comparisons or
    // show in the text.
    static auto fieldList() {
        return record::fieldsOf(
            "FormFieldModel",
            record::field("name", &FormFieldModel::name),
            record::field("variable", &FormFieldModel::variable),
            record::field("type", &FormFieldModel::type),
            record::field("isRequired", &FormFieldModel::isRequired),
            record::field("options", &FormFieldModel::options));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const FormFieldModel& other) const { return record::equal(*this, other); }
};

struct FormSectionModel {
    QString title;
    QString description;
    // Held by value, so editing the questions of a copied section leaves the source section as it
    // was.
    QList<FormFieldModel> fields;

    static FormSectionModel fromMap(const Json& map);  // "fields" must be present
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "FormSectionModel",
            record::field("title", &FormSectionModel::title),
            record::field("description", &FormSectionModel::description),
            record::field("fields", &FormSectionModel::fields));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const FormSectionModel& other) const { return record::equal(*this, other); }
};

// The built-in questions of the membership form.
const QList<FormFieldModel>& mandatoryFields();
// These all have isRequired set to false, whereas the mandatory ones have it set to true. Both
// functions return a reference to a function-local static, which stays valid while the program
// runs, so callers may keep it without copying.
const QList<FormFieldModel>& optionalFields();

// Approval policy for people who ask to join, and the membership form.
struct ChurchSettings {
    // These three defaults are repeated as fallback arguments in fromMap. Change both together, or
    // a record without the key would differ from a fresh object.
    bool isVisitorAutomatic = true;
    bool isMemberAutomatic = false;
    bool isAttendeeAutomatic = true;
    // Unset means the settings named no form at all, which is not the same as a form with an empty
    // list of sections.
    std::optional<QList<FormSectionModel>> membershipFormSettings;

    static ChurchSettings fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "ChurchSettings",
            record::field("isVisitorAutomatic", &ChurchSettings::isVisitorAutomatic),
            record::field("isMemberAutomatic", &ChurchSettings::isMemberAutomatic),
            record::field("isAttendeeAutomatic", &ChurchSettings::isAttendeeAutomatic),
            record::field("membershipFormSettings", &ChurchSettings::membershipFormSettings));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ChurchSettings& other) const { return record::equal(*this, other); }
};

// One church of the service. `id` is empty when the service sent none.
struct Church {
    // Has to be spelled out because the constructor below suppresses the implicit one, and fromMap
    // starts from an empty Church.
    Church() = default;
    // What code that only knows a church's identity builds (tests, the request road).
    Church(QString id, QString username, QString name, std::optional<QString> color)
        : name(std::move(name)), username(std::move(username)), color(std::move(color)), id(std::move(id)) {}

    // Plain QString members cannot tell an absent value from an empty one; the optional members
    // below keep that difference.
    QString name;
    std::optional<QString> description;
    QString username;
    std::optional<QString> status;
    std::optional<QString> recipientId;
    std::optional<QString> customerId;
    QString email;
    QString phone;
    std::optional<QString> logo;
    std::optional<QString> cover;
    QString documentType;
    QString documentNumber;
    std::optional<QString> color;
    std::optional<QString> institutionalVideo;
    std::optional<QString> category;
    std::optional<QString> folderId;
    QStringList tags;
    QStringList characteristics;
    // The postal address as the service sent it (a bare id becomes {"id": ...}); read with
    // the address record by the pages that show it.
    std::optional<Json> address;
    // Read as a double, so whether the JSON said 2 or 2.0 is not kept; withdrawalFee below does
    // need that difference.
    std::optional<double> pixFee;
    std::optional<double> boletoFee;
    // An integer is cents, a decimal reais (json::centsByKind): kept as sent, so a save writes it back alike.
    std::optional<Json> withdrawalFee;
    std::optional<double> creditCardFee;
    std::optional<double> minCreditCardFee;
    std::optional<double> maxCreditCardFee;
    std::optional<QString> linkUrl;
    // Members are initialised in declaration order, which is why the constructor takes the id
    // first but lists it last among its initialisers.
    QString id;
    QString owner;
    // Kept as the text received, not parsed into a date, so it is written back without a change of
    // format or time zone.
    QString createdAt;
    QString updatedAt;
    std::optional<QString> paymentMode;
    std::optional<DefaultBankAccount> defaultBankAccount;
    std::optional<KycDetails> kycDetails;
    std::optional<AutomaticAnticipationSettings> automaticAnticipationSettings;
    std::optional<TransferSettings> transferSettings;
    bool visibility = false;
    // An unset value holds no policy at all, so check it before reading a switch; do not take it
    // for a ChurchSettings with the defaults.
    std::optional<ChurchSettings> settings;

    static Church fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    Church copyWith(const std::optional<Json>& address) const;
    // Covers every data member, so two churches are equal only when everything matches. The same
    // church fetched twice with a different updatedAt compares as unequal; compare the id to ask
    // whether it is the same church.
    static auto fieldList() {
        return record::fieldsOf(
            "Church",
            record::field("name", &Church::name),
            record::field("description", &Church::description),
            record::field("username", &Church::username),
            record::field("status", &Church::status),
            record::field("recipientId", &Church::recipientId),
            record::field("customerId", &Church::customerId),
            record::field("email", &Church::email),
            record::field("phone", &Church::phone),
            record::field("logo", &Church::logo),
            record::field("cover", &Church::cover),
            record::field("documentType", &Church::documentType),
            record::field("documentNumber", &Church::documentNumber),
            record::field("color", &Church::color),
            record::field("institutionalVideo", &Church::institutionalVideo),
            record::field("category", &Church::category),
            record::field("folderId", &Church::folderId),
            record::field("tags", &Church::tags),
            record::field("characteristics", &Church::characteristics),
            record::field("address", &Church::address),
            record::field("pixFee", &Church::pixFee),
            record::field("boletoFee", &Church::boletoFee),
            record::field("withdrawalFee", &Church::withdrawalFee),
            record::field("creditCardFee", &Church::creditCardFee),
            record::field("minCreditCardFee", &Church::minCreditCardFee),
            record::field("maxCreditCardFee", &Church::maxCreditCardFee),
            record::field("linkUrl", &Church::linkUrl),
            record::field("id", &Church::id),
            record::field("owner", &Church::owner),
            record::field("createdAt", &Church::createdAt),
            record::field("updatedAt", &Church::updatedAt),
            record::field("paymentMode", &Church::paymentMode),
            record::field("defaultBankAccount", &Church::defaultBankAccount),
            record::field("kycDetails", &Church::kycDetails),
            record::field("automaticAnticipationSettings", &Church::automaticAnticipationSettings),
            record::field("transferSettings", &Church::transferSettings),
            record::field("visibility", &Church::visibility),
            record::field("settings", &Church::settings));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Church& other) const { return record::equal(*this, other); }
};

// These overloads sit in the namespace of the types so that QHash and QSet find them by
// argument-dependent lookup. Equal records must give equal hashes, so equality and hash have to
// rest on the same members.
inline size_t qHash(const FormFieldModel& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const FormSectionModel& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const ChurchSettings& r, size_t seed = 0) { return record::hashOf(r, seed); }
// The whole record is the key, so a copy with another address is a different key; to find a church
// whose details may change, key by id.
inline size_t qHash(const Church& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
