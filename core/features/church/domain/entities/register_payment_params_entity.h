/*
 * Declares the record that the payment-account wizard builds up and sends. Each step calls
 * copyWith with a Changes value holding just its own answers, and the final record is written with
 * toMap or toJson. One struct covers both individuals and companies, so the members that belong to
 * the other kind simply stay without a value. fieldList describes the members to the record
 * helpers behind text output, equality and hashing.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// What the payment-account wizard gathers; its map is the body of the register-payments request.
// Every field but `type` may be absent; amounts in cents. Built only by the wizard.
struct RegisterPaymentChurch {
    std::optional<QString> email;
    std::optional<QString> address;  // id of the chosen saved address
    std::optional<QString> document;
    // The only member without an absent state; a default-made record holds an empty string here
    // until a value is set.
    QString type;                    // "individual" or "company"
    std::optional<QString> name;
    std::optional<QString> birthdate;  // DD/MM/YYYY as typed
    // Whole cents avoid rounding: 1234.56 is held as 123456. No value means the question was not
    // answered, which differs from an income of 0.
    std::optional<qint64> monthlyIncome;
    std::optional<QString> professionalOccupation;
    std::optional<QString> companyName;  // the trade name
    std::optional<QString> tradingName;  // the legal name
    std::optional<qint64> annualRevenue;
    // The bank account is kept flat, as separate prefixed members, and toMap writes it the same
    // way, with no nested object.
    std::optional<QString> bankAccountHolderName;
    std::optional<QString> bankAccountHolderType;
    std::optional<QString> bankAccountHolderDocument;
    std::optional<QString> bankAccountBank;
    std::optional<QString> bankAccountBranchNumber;
    std::optional<QString> bankAccountAccountNumber;
    std::optional<QString> bankAccountAccountCheckDigit;
    std::optional<QString> bankAccountType;
    std::optional<QString> church;
    // Has three states: no value, false and true. Test for presence before reading it, since an
    // unanswered question is not the same as a refusal.
    std::optional<bool> selfDeclaredLegalRepresentative;

    // A value not given keeps the field, so a copy never clears one.
    struct Changes {
        // Here `type` is optional, unlike in the record, so that a step can leave it unchanged.
        std::optional<QString> email, address, document, type, name, birthdate;
        // In cents, like the member it replaces.
        std::optional<qint64> monthlyIncome;
        std::optional<QString> professionalOccupation, companyName, tradingName;
        std::optional<qint64> annualRevenue;
        std::optional<QString> bankAccountHolderName, bankAccountHolderType, bankAccountHolderDocument,
            bankAccountBank, bankAccountBranchNumber, bankAccountAccountNumber, bankAccountAccountCheckDigit,
            bankAccountType, church;
        std::optional<bool> selfDeclaredLegalRepresentative;
    };
    // Returns a new record and leaves this one as it is, so the caller has to keep the result.
    RegisterPaymentChurch copyWith(const Changes& changes) const;

    Json toMap() const;
    QString toJson() const;
    // Must name every member that should count in comparison and text output; copyWith and toMap
    // keep their own lists, so a new member is added there as well.
    static auto fieldList() {
        return record::fieldsOf(
            "RegisterPaymentChurch",
            record::field("email", &RegisterPaymentChurch::email),
            record::field("address", &RegisterPaymentChurch::address),
            record::field("document", &RegisterPaymentChurch::document),
            record::field("type", &RegisterPaymentChurch::type),
            record::field("name", &RegisterPaymentChurch::name),
            record::field("birthdate", &RegisterPaymentChurch::birthdate),
            record::field("monthlyIncome", &RegisterPaymentChurch::monthlyIncome),
            record::field("professionalOccupation", &RegisterPaymentChurch::professionalOccupation),
            record::field("companyName", &RegisterPaymentChurch::companyName),
            record::field("tradingName", &RegisterPaymentChurch::tradingName),
            record::field("annualRevenue", &RegisterPaymentChurch::annualRevenue),
            record::field("bankAccountHolderName", &RegisterPaymentChurch::bankAccountHolderName),
            record::field("bankAccountHolderType", &RegisterPaymentChurch::bankAccountHolderType),
            record::field("bankAccountHolderDocument", &RegisterPaymentChurch::bankAccountHolderDocument),
            record::field("bankAccountBank", &RegisterPaymentChurch::bankAccountBank),
            record::field("bankAccountBranchNumber", &RegisterPaymentChurch::bankAccountBranchNumber),
            record::field("bankAccountAccountNumber", &RegisterPaymentChurch::bankAccountAccountNumber),
            record::field("bankAccountAccountCheckDigit", &RegisterPaymentChurch::bankAccountAccountCheckDigit),
            record::field("bankAccountType", &RegisterPaymentChurch::bankAccountType),
            record::field("church", &RegisterPaymentChurch::church),
            record::field("selfDeclaredLegalRepresentative", &RegisterPaymentChurch::selfDeclaredLegalRepresentative));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const RegisterPaymentChurch& other) const { return record::equal(*this, other); }
};
// Has to agree with operator==: two equal records need the same hash, or lookups in a QHash or
// QSet would miss them.
inline size_t qHash(const RegisterPaymentChurch& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
