/*
 * Declares plain value types for a church's payment account: the bank account, its verification
 * and the transfer and anticipation settings. Each type follows one pattern: fromMap builds it
 * from JSON, toMap and toJson write it back, and fieldList pairs each member with its name for the
 * record helpers. Text output, equality and hashing are all handed to those helpers, so the types
 * hold no comparison logic of their own. A member left out of fieldList would have to be handled
 * by hand in all three.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// The bank account that receives the church's transfers; every field is text, empty when absent.
struct DefaultBankAccount {
    // These are plain strings rather than optionals, so a key that was missing and one that held
    // an empty text look the same afterwards.
    QString branchNumber, bank, accountNumber, holderDocument, id, holderType, accountCheckDigit, status,
        holderName, createdAt, updatedAt, type;

    static DefaultBankAccount fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Pairs a display name with a pointer to each member. The names match the JSON keys, but
    // fromMap and toMap do not use this list, so renaming one here leaves the JSON as it was.
    static auto fieldList() {
        return record::fieldsOf(
            "DefaultBankAccount",
            record::field("branchNumber", &DefaultBankAccount::branchNumber),
            record::field("bank", &DefaultBankAccount::bank),
            record::field("accountNumber", &DefaultBankAccount::accountNumber),
            record::field("holderDocument", &DefaultBankAccount::holderDocument),
            record::field("id", &DefaultBankAccount::id),
            record::field("holderType", &DefaultBankAccount::holderType),
            record::field("accountCheckDigit", &DefaultBankAccount::accountCheckDigit),
            record::field("status", &DefaultBankAccount::status),
            record::field("holderName", &DefaultBankAccount::holderName),
            record::field("createdAt", &DefaultBankAccount::createdAt),
            record::field("updatedAt", &DefaultBankAccount::updatedAt),
            record::field("type", &DefaultBankAccount::type));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const DefaultBankAccount& other) const { return record::equal(*this, other); }
};

// The payment-account verification (also the reply of the account validation).
struct KycDetails {
    QString status;
    QString statusReason;
    // From here on the members are optional: no value means the reply did not provide one, which
    // stays distinct from an empty text. The two members above have no such state.
    std::optional<QString> base64;
    std::optional<QString> url;
    std::optional<QString> expirationDate;

    static KycDetails fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "KycDetails",
            record::field("status", &KycDetails::status),
            record::field("statusReason", &KycDetails::statusReason),
            record::field("base64", &KycDetails::base64),
            record::field("url", &KycDetails::url),
            record::field("expirationDate", &KycDetails::expirationDate));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const KycDetails& other) const { return record::equal(*this, other); }
};

// Member order matters here, since fromMap fills the struct by position with braces; a new member
// in the middle shifts the values that follow it.
struct TransferSettings {
    bool transferEnabled = false;
    QString transferInterval;
    // The value 0 also stands for a day that was not given, so code that reads it cannot tell the
    // two apart.
    qint64 transferDay = 0;

    static TransferSettings fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "TransferSettings",
            record::field("transferEnabled", &TransferSettings::transferEnabled),
            record::field("transferInterval", &TransferSettings::transferInterval),
            record::field("transferDay", &TransferSettings::transferDay));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const TransferSettings& other) const { return record::equal(*this, other); }
};

// Also filled by position in fromMap, so type and volumePercentage, both text, must keep their
// order.
struct AutomaticAnticipationSettings {
    bool enabled = false;
    QString type;
    QString volumePercentage;  // whatever JSON value came, as text
    // Kept as text like volumePercentage, but able to be absent.
    std::optional<QString> delay;

    static AutomaticAnticipationSettings fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "AutomaticAnticipationSettings",
            record::field("enabled", &AutomaticAnticipationSettings::enabled),
            record::field("type", &AutomaticAnticipationSettings::type),
            record::field("volumePercentage", &AutomaticAnticipationSettings::volumePercentage),
            record::field("delay", &AutomaticAnticipationSettings::delay));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const AutomaticAnticipationSettings& other) const { return record::equal(*this, other); }
};

// These overloads live in the records' namespace so that QHash and QSet find them by
// argument-dependent lookup. Records that compare equal must give the same hash for the same seed,
// so any change to operator== has to be matched here.
inline size_t qHash(const DefaultBankAccount& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const KycDetails& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const TransferSettings& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const AutomaticAnticipationSettings& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
