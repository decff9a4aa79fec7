/*
 * Defines the gateway transaction and the small records it contains, from the payer and bank
 * account to the anti-fraud and gateway answers. The types are ordered from the inside out,
 * because an optional member needs its type to be complete: the bank account comes before the
 * payer, and the transaction comes last. All are plain values without shared state, built by a
 * static fromMap and read by const methods. Text, equality and hashing go to the record helpers,
 * and a field list in each type names its keys and members.
 */
#pragma once

#include "core/features/payment/domain/entities/split_payment_entity.h"
#include "core/features/payment/domain/entities/transaction_card_records.h"
#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// The payer's bank (PIX and transfers).
struct BankAccountPayerEntity {
    // The order matters: fromMap fills this struct by position, and both members have the same
    // type.
    std::optional<QString> bankName, ispb;

    static BankAccountPayerEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Returns the record's name followed by its fields, the shape that fieldsOf takes in each type
    // here.
    static auto fieldList() {
        return record::fieldsOf("BankAccountPayerEntity", record::field("bankName", &BankAccountPayerEntity::bankName),
                                record::field("ispb", &BankAccountPayerEntity::ispb));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares whole records through the helper, so no member is compared by hand here.
    bool operator==(const BankAccountPayerEntity& other) const { return record::equal(*this, other); }
};

// Who paid.
struct PayerEntity {
    // The document is a text, so leading zeros survive: "012" stays "012".
    std::optional<QString> name, documentType, document;
    // An empty optional means that no account was given, which differs from an account whose two
    // texts are both absent.
    std::optional<BankAccountPayerEntity> bankAccount;

    static PayerEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("PayerEntity", record::field("name", &PayerEntity::name),
                                record::field("documentType", &PayerEntity::documentType),
                                record::field("document", &PayerEntity::document),
                                record::field("bankAccount", &PayerEntity::bankAccount));
    }
    // Goes through fields that are all listed unmasked, so the name and document are not marked
    // for hiding, unlike a card's first six digits.
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PayerEntity& other) const { return record::equal(*this, other); }
};

// The anti-fraud provider's verdict; every value is text ("score" too).
struct AntifraudResponse {
    // A score such as "9" sorts after "10" when compared as text; convert it before ranking.
    std::optional<QString> providerName, status, returnCode, returnMessage, score;

    static AntifraudResponse fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("AntifraudResponse", record::field("providerName", &AntifraudResponse::providerName),
                                record::field("status", &AntifraudResponse::status),
                                record::field("returnCode", &AntifraudResponse::returnCode),
                                record::field("returnMessage", &AntifraudResponse::returnMessage),
                                record::field("score", &AntifraudResponse::score));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const AntifraudResponse& other) const { return record::equal(*this, other); }
};

// The gateway's answer code and its error texts.
struct GatewayResponse {
    // fromMap fills code and errors by position, so keep this order.
    std::optional<QString> code;
    // An absent list and an empty list are different values; check for presence before looping.
    std::optional<QStringList> errors;

    static GatewayResponse fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("GatewayResponse", record::field("code", &GatewayResponse::code),
                                record::field("errors", &GatewayResponse::errors));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const GatewayResponse& other) const { return record::equal(*this, other); }
};

// One gateway transaction as the service relays it: the last transaction of a church's charge,
// of a donation and of a ticket order. Money in whole cents; every field but the two dates
// may be absent.
struct TransactionPaymentEntity {
    // The members stand in the same order as in fieldList, fromMap and toMap, which makes a
    // forgotten field easier to spot.
    std::optional<QString> operationKey;
    std::optional<QString> id;
    std::optional<QString> documentNumber;
    std::optional<QString> transactionType;
    std::optional<QString> gatewayId;
    // A value of 15000 means 150.00. Absent and 0 are different, so value_or(0) drops that
    // distinction.
    std::optional<qint64> amount;
    // Held apart from amount, and nothing here checks one against the other.
    std::optional<qint64> paidAmount;
    // Dates are kept as the text that was read; no parsing or time zone handling happens in this
    // type.
    std::optional<QString> paidAt;
    std::optional<QString> status;
    // Testing the optional itself asks whether a value was given, so "if (success)" also holds for
    // a given false. Compare with true to ask for success: both false and absent then fail the
    // test.
    std::optional<bool> success;
    std::optional<qint64> installments;
    std::optional<QString> installmentType;
    std::optional<QString> statementDescriptor;
    std::optional<QString> acquirerName;
    std::optional<QString> acquirerTid;
    std::optional<QString> acquirerNsu;
    std::optional<QString> acquirerAuthCode;
    std::optional<QString> acquirerMessage;
    std::optional<QString> acquirerReturnCode;
    std::optional<QString> entryMode;
    std::optional<QString> operationType;
    // Stored inside the transaction together with its own billing address, if any.
    std::optional<NetworkToken> networkToken;
    std::optional<QString> dueAt;
    std::optional<QString> expiresAt;
    // Plain strings, so a default-built transaction has two empty dates and no other values at
    // all.
    QString createdAt;
    QString updatedAt;
    // The gateway's answer and the anti-fraud answer each have texts of their own;
    // AntifraudResponse::status is not the status of the transaction above.
    std::optional<GatewayResponse> gatewayResponse;
    std::optional<AntifraudResponse> antifraudResponse;
    // May be absent even when a network token is present, so check each one separately.
    std::optional<CreditCard> card;
    std::optional<QString> fundingSource;
    std::optional<QString> paymentType;
    std::optional<QString> recurrenceCycle;
    // Free maps have no member list here, so their contents can be reached by key only, without
    // help from the compiler.
    std::optional<record::FreeMap> metadata;
    std::optional<QString> instructions;
    std::optional<QString> type;
    std::optional<QString> barcode;
    std::optional<QString> url;
    std::optional<QString> line;
    std::optional<QString> pdf;
    std::optional<QString> qrCode;
    std::optional<QString> qrCodeUrl;
    std::optional<QString> pixProviderTid;
    std::optional<QString> bank;
    std::optional<QString> endToEndId;
    std::optional<PayerEntity> payer;
    std::optional<record::FreeMap> fine;
    std::optional<record::FreeMap> interest;
    // Two levels can be empty: the optional when there is no list, and the list itself when it has
    // no items.
    std::optional<QList<record::FreeMap>> additionalInformation;
    // Each split owns its recipient, so copying a split copies the recipient's record as well. The
    // type comes from the split header, which must be included before this struct.
    std::optional<QList<SplitPaymentEntity>> split;

    // Builds a new record and does not touch an existing one; an error thrown by a nested reader
    // leaves the caller without a partly filled transaction.
    static TransactionPaymentEntity fromMap(const Json& map);
    // Sets all 49 keys, so a reader of the result finds the same keys for each transaction.
    Json toMap() const;
    QString toJson() const;
    // Has to list the same 49 fields as the struct. A field left out would still be read and
    // written by fromMap and toMap, but code that works from this list could not see it, for
    // instance when two records are compared.
    static auto fieldList() {
        return record::fieldsOf(
            "TransactionPaymentEntity",
            record::field("operationKey", &TransactionPaymentEntity::operationKey),
            record::field("id", &TransactionPaymentEntity::id),
            record::field("documentNumber", &TransactionPaymentEntity::documentNumber),
            record::field("transactionType", &TransactionPaymentEntity::transactionType),
            record::field("gatewayId", &TransactionPaymentEntity::gatewayId),
            record::field("amount", &TransactionPaymentEntity::amount),
            record::field("paidAmount", &TransactionPaymentEntity::paidAmount),
            record::field("paidAt", &TransactionPaymentEntity::paidAt),
            record::field("status", &TransactionPaymentEntity::status),
            record::field("success", &TransactionPaymentEntity::success),
            record::field("installments", &TransactionPaymentEntity::installments),
            record::field("installmentType", &TransactionPaymentEntity::installmentType),
            record::field("statementDescriptor", &TransactionPaymentEntity::statementDescriptor),
            record::field("acquirerName", &TransactionPaymentEntity::acquirerName),
            record::field("acquirerTid", &TransactionPaymentEntity::acquirerTid),
            record::field("acquirerNsu", &TransactionPaymentEntity::acquirerNsu),
            record::field("acquirerAuthCode", &TransactionPaymentEntity::acquirerAuthCode),
            record::field("acquirerMessage", &TransactionPaymentEntity::acquirerMessage),
            record::field("acquirerReturnCode", &TransactionPaymentEntity::acquirerReturnCode),
            record::field("entryMode", &TransactionPaymentEntity::entryMode),
            record::field("operationType", &TransactionPaymentEntity::operationType),
            record::field("networkToken", &TransactionPaymentEntity::networkToken),
            record::field("dueAt", &TransactionPaymentEntity::dueAt),
            record::field("expiresAt", &TransactionPaymentEntity::expiresAt),
            record::field("createdAt", &TransactionPaymentEntity::createdAt),
            record::field("updatedAt", &TransactionPaymentEntity::updatedAt),
            record::field("gatewayResponse", &TransactionPaymentEntity::gatewayResponse),
            record::field("antifraudResponse", &TransactionPaymentEntity::antifraudResponse),
            record::field("card", &TransactionPaymentEntity::card),
            record::field("fundingSource", &TransactionPaymentEntity::fundingSource),
            record::field("paymentType", &TransactionPaymentEntity::paymentType),
            record::field("recurrenceCycle", &TransactionPaymentEntity::recurrenceCycle),
            record::field("metadata", &TransactionPaymentEntity::metadata),
            record::field("instructions", &TransactionPaymentEntity::instructions),
            record::field("type", &TransactionPaymentEntity::type),
            record::field("barcode", &TransactionPaymentEntity::barcode),
            record::field("url", &TransactionPaymentEntity::url),
            record::field("line", &TransactionPaymentEntity::line),
            record::field("pdf", &TransactionPaymentEntity::pdf),
            record::field("qrCode", &TransactionPaymentEntity::qrCode),
            record::field("qrCodeUrl", &TransactionPaymentEntity::qrCodeUrl),
            record::field("pixProviderTid", &TransactionPaymentEntity::pixProviderTid),
            record::field("bank", &TransactionPaymentEntity::bank),
            record::field("endToEndId", &TransactionPaymentEntity::endToEndId),
            record::field("payer", &TransactionPaymentEntity::payer),
            record::field("fine", &TransactionPaymentEntity::fine),
            record::field("interest", &TransactionPaymentEntity::interest),
            record::field("additionalInformation", &TransactionPaymentEntity::additionalInformation),
            record::field("split", &TransactionPaymentEntity::split));
    }
    QString toString() const { return record::textOf(*this); }
    // Takes in the nested records too, as they are listed as fields; two transactions with the
    // same id but different cards are therefore different values.
    bool operator==(const TransactionPaymentEntity& other) const { return record::equal(*this, other); }
};

// These overloads come after all the types, so each one sees a complete record. Argument-dependent
// lookup finds them for QHash and QSet as long as they stay in this namespace.
inline size_t qHash(const BankAccountPayerEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const PayerEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const AntifraudResponse& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const GatewayResponse& r, size_t seed = 0) { return record::hashOf(r, seed); }
// Uses the whole record and not just the id, so a transaction whose status has changed is a
// different key. Take an entry out and insert it again instead of changing it in place.
inline size_t qHash(const TransactionPaymentEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
