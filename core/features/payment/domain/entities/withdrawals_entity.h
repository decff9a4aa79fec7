/*
 * Declares the two value records for a withdrawal: the transfer itself and the bank account nested
 * in it. Both follow one pattern: fromMap builds the record from JSON, toMap and toJson write it
 * back, and fieldList pairs each field name with its member pointer. Text form, equality and
 * hashing are delegated to the record helpers instead of being written out per type. A new field
 * therefore needs its member, its line in fromMap and toMap, and its entry in fieldList.
 */
#pragma once

#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// The bank account a withdrawal goes to.
struct BankAccountWithdrawalEntity {
    // Optional members keep "not given" apart from an empty text. The plain QString members
    // cannot: for them an absent key and an empty text both end up empty.
    std::optional<QString> object;
    // Text even when the JSON carries a number, so compare it as text.
    QString id;
    QString bankCode;
    QString agencia;
    std::optional<QString> agenciaDv;
    QString conta;
    QString contaDv;
    QString type;
    QString documentType;
    QString documentNumber;
    std::optional<QString> legalName;
    std::optional<QString> pixKey;
    std::optional<QString> dateCreated;
    // Three states: true, false and not given. Testing the optional itself only tells whether a
    // flag was given; the flag is the value inside.
    std::optional<bool> chargeTransferFees;

    // Static because it creates the record; the kind of the map is checked before any field is
    // read.
    static BankAccountWithdrawalEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The return type is deduced from the whole list, so the body has to stay in the header where
    // callers can see it. The names equal the JSON keys used by fromMap and toMap.
    static auto fieldList() {
        return record::fieldsOf(
            "BankAccountWithdrawalEntity",
            record::field("object", &BankAccountWithdrawalEntity::object),
            record::field("id", &BankAccountWithdrawalEntity::id),
            record::field("bankCode", &BankAccountWithdrawalEntity::bankCode),
            record::field("agencia", &BankAccountWithdrawalEntity::agencia),
            record::field("agenciaDv", &BankAccountWithdrawalEntity::agenciaDv),
            record::field("conta", &BankAccountWithdrawalEntity::conta),
            record::field("contaDv", &BankAccountWithdrawalEntity::contaDv),
            record::field("type", &BankAccountWithdrawalEntity::type),
            record::field("documentType", &BankAccountWithdrawalEntity::documentType),
            record::field("documentNumber", &BankAccountWithdrawalEntity::documentNumber),
            record::field("legalName", &BankAccountWithdrawalEntity::legalName),
            record::field("pixKey", &BankAccountWithdrawalEntity::pixKey),
            record::field("dateCreated", &BankAccountWithdrawalEntity::dateCreated),
            record::field("chargeTransferFees", &BankAccountWithdrawalEntity::chargeTransferFees));
    }
    QString toString() const { return record::textOf(*this); }
    // Must stay in step with qHash below: two records that compare equal have to give the same
    // hash, or QHash and QSet lookups miss entries.
    bool operator==(const BankAccountWithdrawalEntity& other) const { return record::equal(*this, other); }
};

// A transfer from the account's available balance to the church's bank account; cents.
struct WithdrawalsEntity {
    std::optional<QString> object;
    std::optional<QString> type;
    QString status;
    std::optional<QString> sourceType;
    std::optional<QString> sourceId;
    std::optional<QString> targetType;
    std::optional<QString> targetId;
    std::optional<QString> fundingDate;
    std::optional<QString> fundingEstimatedDate;
    std::optional<QString> transactionId;
    QString dateCreated;
    QString dateUpdated;
    std::optional<QString> bankResponse;
    // Held in a wrapper whose value member is the raw JSON that toMap writes out unchanged.
    record::FreeMap metadata;  // free metadata, always an object
    QString id;
    // The initial zeros matter for a record made without fromMap, because a plain integer member
    // would otherwise start undefined.
    qint64 amount = 0;
    qint64 fee = 0;
    // Held by value, so a withdrawal owns its account and there is no "no account" state to test
    // for.
    BankAccountWithdrawalEntity bankAccount;

    static WithdrawalsEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Includes the nested bankAccount as one field, which is why that type offers the same text,
    // equality and hash operations.
    static auto fieldList() {
        return record::fieldsOf(
            "WithdrawalsEntity",
            record::field("object", &WithdrawalsEntity::object),
            record::field("type", &WithdrawalsEntity::type),
            record::field("status", &WithdrawalsEntity::status),
            record::field("sourceType", &WithdrawalsEntity::sourceType),
            record::field("sourceId", &WithdrawalsEntity::sourceId),
            record::field("targetType", &WithdrawalsEntity::targetType),
            record::field("targetId", &WithdrawalsEntity::targetId),
            record::field("fundingDate", &WithdrawalsEntity::fundingDate),
            record::field("fundingEstimatedDate", &WithdrawalsEntity::fundingEstimatedDate),
            record::field("transactionId", &WithdrawalsEntity::transactionId),
            record::field("dateCreated", &WithdrawalsEntity::dateCreated),
            record::field("dateUpdated", &WithdrawalsEntity::dateUpdated),
            record::field("bankResponse", &WithdrawalsEntity::bankResponse),
            record::field("metadata", &WithdrawalsEntity::metadata),
            record::field("id", &WithdrawalsEntity::id),
            record::field("amount", &WithdrawalsEntity::amount),
            record::field("fee", &WithdrawalsEntity::fee),
            record::field("bankAccount", &WithdrawalsEntity::bankAccount));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const WithdrawalsEntity& other) const { return record::equal(*this, other); }
};

// Both overloads sit in the namespace of their types, so Qt's hash containers find them by
// argument-dependent lookup. The seed is passed through, letting a container vary the hash.
inline size_t qHash(const BankAccountWithdrawalEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const WithdrawalsEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
