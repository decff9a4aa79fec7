#pragma once

#include "core/features/church/domain/entities/church_payment_records.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// Kinds of a membership-form question; written "FieldType.<name>".
enum class FieldType { text, email, secret, phone, cpf, date, boolType, enumType, address };
QString fieldTypeText(FieldType type);
// Any text that is not one of the nine written forms reads as text.
FieldType fieldTypeFrom(const Json& value);

struct FormFieldModel {
    QString name;
    QString variable;
    FieldType type = FieldType::text;
    bool isRequired = false;
    QStringList options;

    static FormFieldModel fromMap(const Json& map);  // "options" must be present
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const FormFieldModel&) const = default;
};

struct FormSectionModel {
    QString title;
    QString description;
    QList<FormFieldModel> fields;

    static FormSectionModel fromMap(const Json& map);  // "fields" must be present
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const FormSectionModel&) const = default;
};

// The built-in questions of the membership form.
const QList<FormFieldModel>& mandatoryFields();
const QList<FormFieldModel>& optionalFields();

// Approval policy for people who ask to join, and the membership form.
struct ChurchSettings {
    bool isVisitorAutomatic = true;
    bool isMemberAutomatic = false;
    bool isAttendeeAutomatic = true;
    std::optional<QList<FormSectionModel>> membershipFormSettings;

    static ChurchSettings fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const ChurchSettings&) const = default;
};

// One church of the service. `id` is empty when the service sent none.
struct Church {
    Church() = default;
    // What code that only knows a church's identity builds (tests, the request road).
    Church(QString id, QString username, QString name, std::optional<QString> color)
        : name(std::move(name)), username(std::move(username)), color(std::move(color)), id(std::move(id)) {}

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
    std::optional<double> pixFee;
    std::optional<double> boletoFee;
    std::optional<double> withdrawalFee;
    std::optional<double> creditCardFee;
    std::optional<double> minCreditCardFee;
    std::optional<double> maxCreditCardFee;
    std::optional<QString> linkUrl;
    QString id;
    QString owner;
    QString createdAt;
    QString updatedAt;
    std::optional<QString> paymentMode;
    std::optional<DefaultBankAccount> defaultBankAccount;
    std::optional<KycDetails> kycDetails;
    std::optional<AutomaticAnticipationSettings> automaticAnticipationSettings;
    std::optional<TransferSettings> transferSettings;
    bool visibility = false;
    std::optional<ChurchSettings> settings;

    static Church fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    Church copyWith(const std::optional<Json>& address) const;
    bool operator==(const Church&) const = default;
};

size_t qHash(const FormFieldModel& r, size_t seed = 0);
size_t qHash(const FormSectionModel& r, size_t seed = 0);
size_t qHash(const ChurchSettings& r, size_t seed = 0);
size_t qHash(const Church& r, size_t seed = 0);

}  // namespace velmar
