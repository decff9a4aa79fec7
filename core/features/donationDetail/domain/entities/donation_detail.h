#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/donation/domain/entities/donation.h"
#include "core/features/payment/domain/entities/transaction_payment_entity.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// One donation a giver made to a church; the service creates and updates it, the client reads it.
// Amounts are whole cents, kept as the JSON number that came.
struct DonationDetail {
    QString paymentStatus;   // e.g. "paid", "pending"
    QString paymentMethod;   // e.g. "pix"
    QString paymentType;     // e.g. "online", "inPerson"
    std::optional<QString> observation;
    QString donation;        // the donation option's id
    Donation donationSaved;  // the option as it was; a bare id reads as an option with that id
    QString church;
    Church churchSaved;
    QString user;
    User userSaved;
    Json amount = 0;
    std::optional<Json> feePercentage;
    std::optional<Json> feeAmount;
    std::optional<QString> orderId;
    std::optional<QString> orderCode;
    std::optional<QString> chargeId;
    std::optional<QString> lastTransactionId;
    std::optional<QString> customerId;
    std::optional<QString> currency;
    bool closed = false;
    record::FreeMap extra;
    std::optional<TransactionPaymentEntity> lastTransaction;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static DonationDetail fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toReadableString() const;
    // The net amount in cents: the amount less the fee (none counts as 0); none when either is
    // not a whole number of cents.
    std::optional<qint64> netCents() const;
    static auto fieldList() {
        return record::fieldsOf(
            "DonationDetail",
            record::field("paymentStatus", &DonationDetail::paymentStatus),
            record::field("paymentMethod", &DonationDetail::paymentMethod),
            record::field("paymentType", &DonationDetail::paymentType),
            record::field("observation", &DonationDetail::observation),
            record::field("donation", &DonationDetail::donation),
            record::field("donationSaved", &DonationDetail::donationSaved),
            record::field("church", &DonationDetail::church),
            record::field("churchSaved", &DonationDetail::churchSaved),
            record::field("user", &DonationDetail::user),
            record::field("userSaved", &DonationDetail::userSaved),
            record::field("amount", &DonationDetail::amount),
            record::field("feePercentage", &DonationDetail::feePercentage),
            record::field("feeAmount", &DonationDetail::feeAmount),
            record::field("orderId", &DonationDetail::orderId),
            record::field("orderCode", &DonationDetail::orderCode),
            record::field("chargeId", &DonationDetail::chargeId),
            record::field("lastTransactionId", &DonationDetail::lastTransactionId),
            record::field("customerId", &DonationDetail::customerId),
            record::field("currency", &DonationDetail::currency),
            record::field("closed", &DonationDetail::closed),
            record::field("extra", &DonationDetail::extra),
            record::field("lastTransaction", &DonationDetail::lastTransaction),
            record::field("id", &DonationDetail::id),
            record::field("owner", &DonationDetail::owner),
            record::field("createdAt", &DonationDetail::createdAt),
            record::field("updatedAt", &DonationDetail::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const DonationDetail& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const DonationDetail& r, size_t seed = 0) { return record::hashOf(r, seed); }

// A JSON number that is a whole number of cents (1000 and 1000.0 alike); none for a fraction,
// a number beyond any amount (json::centsOf), another kind or absence.
std::optional<qint64> wholeCents(const Json& value);
std::optional<qint64> wholeCents(const std::optional<Json>& value);
// "R$ 1.234,56" for whole cents, "0" for anything else (the formatter's own fallback).
QString centsText(const std::optional<qint64>& cents);

}  // namespace velmar

// Travels to the details sheet and with a fetched record.
Q_DECLARE_METATYPE(velmar::DonationDetail)
