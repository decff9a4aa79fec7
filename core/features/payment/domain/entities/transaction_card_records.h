/*
 * Defines the card, the network token and the billing address of a transaction as value types.
 * CreditCard and NetworkToken are separate structs without a common base, though they begin with
 * the same members, and each may own a BillingAddress. In both, the first six digits are listed
 * with record::masked, while the JSON path through toMap keeps them readable. Equality, hashing
 * and text are left to the record helpers.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// The card parts of a gateway transaction. Only the first six and last four digits ever come;
// the text form hides the first six all the same, so a log line cannot narrow the number.

struct BillingAddress {
    // Each part may be missing by itself, so an address can be present with just a few parts
    // filled. The house number is a text too, which leaves room for values such as "12B".
    std::optional<QString> line1, zipCode, city, state, country, street, number, neighborhood;

    static BillingAddress fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Same keys and order as in toMap.
    static auto fieldList() {
        return record::fieldsOf(
            "BillingAddress",
            record::field("line1", &BillingAddress::line1),
            record::field("zipCode", &BillingAddress::zipCode),
            record::field("city", &BillingAddress::city),
            record::field("state", &BillingAddress::state),
            record::field("country", &BillingAddress::country),
            record::field("street", &BillingAddress::street),
            record::field("number", &BillingAddress::number),
            record::field("neighborhood", &BillingAddress::neighborhood));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const BillingAddress& other) const { return record::equal(*this, other); }
};

// The card a transaction was paid with (not the church's saved wallet card).
struct CreditCard {
    std::optional<QString> id, firstSixDigits, lastFourDigits, brand, holderName;
    // Whole numbers, so a month of 3 has no leading zero; anything that shows it as "03" must pad
    // it. No range is checked here.
    std::optional<qint64> expMonth, expYear;
    std::optional<QString> status;
    // Plain strings among optionals: for these two, an empty string is the only way to look unset.
    QString createdAt, updatedAt;
    // The address is stored inside the card, so BillingAddress must be defined above.
    std::optional<BillingAddress> billingAddress;
    std::optional<QString> type;

    static CreditCard fromMap(const Json& map);
    // Contains the unmasked first six digits, and so does toJson, which is built from it. Use
    // toString where they must not appear.
    Json toMap() const;
    QString toJson() const;
    // Keep firstSixDigits under record::masked when editing this list; with record::field it would
    // be listed like the other texts and lose its masking.
    static auto fieldList() {
        return record::fieldsOf(
            "CreditCard",
            record::field("id", &CreditCard::id),
            record::masked("firstSixDigits", &CreditCard::firstSixDigits),
            record::field("lastFourDigits", &CreditCard::lastFourDigits),
            record::field("brand", &CreditCard::brand),
            record::field("holderName", &CreditCard::holderName),
            record::field("expMonth", &CreditCard::expMonth),
            record::field("expYear", &CreditCard::expYear),
            record::field("status", &CreditCard::status),
            record::field("createdAt", &CreditCard::createdAt),
            record::field("updatedAt", &CreditCard::updatedAt),
            record::field("billingAddress", &CreditCard::billingAddress),
            record::field("type", &CreditCard::type));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CreditCard& other) const { return record::equal(*this, other); }
};

// The network token that stood for the card; its order differs from CreditCard's.
struct NetworkToken {
    // These names and the two expiry members have to match CreditCard's, because the shared
    // templates reach them by name in both types.
    std::optional<QString> id, firstSixDigits, lastFourDigits, brand, holderName;
    std::optional<qint64> expMonth, expYear;
    QString createdAt, updatedAt;
    // Placed after the dates here, but before them in CreditCard; the field lists follow the same
    // difference.
    std::optional<QString> status;
    std::optional<BillingAddress> billingAddress;

    static NetworkToken fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The first six digits are masked here as well; the two lists are independent, so a change to
    // one has to be made in the other.
    static auto fieldList() {
        return record::fieldsOf(
            "NetworkToken",
            record::field("id", &NetworkToken::id),
            record::masked("firstSixDigits", &NetworkToken::firstSixDigits),
            record::field("lastFourDigits", &NetworkToken::lastFourDigits),
            record::field("brand", &NetworkToken::brand),
            record::field("holderName", &NetworkToken::holderName),
            record::field("expMonth", &NetworkToken::expMonth),
            record::field("expYear", &NetworkToken::expYear),
            record::field("createdAt", &NetworkToken::createdAt),
            record::field("updatedAt", &NetworkToken::updatedAt),
            record::field("status", &NetworkToken::status),
            record::field("billingAddress", &NetworkToken::billingAddress));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const NetworkToken& other) const { return record::equal(*this, other); }
};

// One overload per type, kept in this namespace so that QHash finds it through the key's type.
inline size_t qHash(const BillingAddress& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const CreditCard& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const NetworkToken& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
