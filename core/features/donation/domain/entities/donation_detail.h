#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/free_map.h"
#include "core/shared/utils/json_readers.h"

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
    // The donation option's snapshot as it came ({"id": ...} for a bare id, {} when absent);
    // kept as its object until the option record joins the client.
    record::FreeMap donationSaved;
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
    // The last gateway transaction, as its object, the same way.
    std::optional<record::FreeMap> lastTransaction;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static DonationDetail fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    QString toReadableString() const;
    bool operator==(const DonationDetail&) const = default;
};

size_t qHash(const DonationDetail& donation, size_t seed = 0);

}  // namespace velmar
