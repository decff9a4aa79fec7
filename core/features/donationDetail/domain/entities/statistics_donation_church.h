/*
 * Holds the church's giving statistics as plain value records: one reply with three breakdowns, by
 * option, by payment method and by month. Each record is built from JSON by its fromMap, goes back
 * through toMap, and gets its text form, equality and hash from the shared record helpers. Its
 * fieldList pairs member names with member pointers, so a new member needs an entry there as well
 * as in fromMap and toMap.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

namespace velmar {

// The church's giving statistics as the service computes them. Numbers are cut toward zero
// (1999.99 reads 1999); money in whole cents.

// Donations per donation option.
struct DonationByType {
    // Read under "id" or "_id" but written back as "id" only.
    QString id;
    QString type;  // the option's name, shown as received
    qint64 count = 0;
    qint64 total = 0;

    static DonationByType fromMap(const Json& map);
    Json toMap() const;
    // Goes through toMap, so the text has the keys toMap writes, which need not be the ones
    // received.
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("DonationByType", record::field("id", &DonationByType::id),
                                record::field("type", &DonationByType::type),
                                record::field("count", &DonationByType::count),
                                record::field("total", &DonationByType::total));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const DonationByType& other) const { return record::equal(*this, other); }
};
// Lives in the same namespace as the record because QHash and QSet find qHash by the type of its
// argument. Records that compare equal must also hash equal, so keep this in step with operator==.
inline size_t qHash(const DonationByType& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Donations per payment method key ("pix", "creditCard", ...).
struct DonationByPaymentMethod {
    // The raw key, not display text; donation::methodLabel supplies the label for it.
    QString method;
    qint64 count = 0;
    qint64 total = 0;

    static DonationByPaymentMethod fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("DonationByPaymentMethod", record::field("method", &DonationByPaymentMethod::method),
                                record::field("count", &DonationByPaymentMethod::count),
                                record::field("total", &DonationByPaymentMethod::total));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const DonationByPaymentMethod& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const DonationByPaymentMethod& r, size_t seed = 0) { return record::hashOf(r, seed); }

// One month of giving; `month` is the axis label as received.
struct DonationPerMonth {
    QString month;
    qint64 totalAmount = 0;
    // Taken from the reply and not worked out as totalAmount / count, so a month with count 0
    // causes no division here.
    qint64 averageAmount = 0;
    qint64 count = 0;

    static DonationPerMonth fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("DonationPerMonth", record::field("month", &DonationPerMonth::month),
                                record::field("totalAmount", &DonationPerMonth::totalAmount),
                                record::field("averageAmount", &DonationPerMonth::averageAmount),
                                record::field("count", &DonationPerMonth::count));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const DonationPerMonth& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const DonationPerMonth& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The whole reply; the three lists must be there (an empty array is fine).
struct StatisticsDonationChurch {
    QList<DonationByType> donationsByType;
    QList<DonationByPaymentMethod> donationsByPaymentMethod;
    QList<DonationPerMonth> donationsPerMonth;
    // These five figures have keys of their own in the reply and are independent of the lists
    // above. The zeros matter for a record built by hand; fromMap assigns each of them.
    qint64 totalAmount = 0;
    qint64 totalDonations = 0;
    qint64 uniqueDonorsCount = 0;
    qint64 amountThisMonth = 0;
    qint64 donationsThisMonth = 0;

    static StatisticsDonationChurch fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf(
            "StatisticsDonationChurch",
            record::field("donationsByType", &StatisticsDonationChurch::donationsByType),
            record::field("donationsByPaymentMethod", &StatisticsDonationChurch::donationsByPaymentMethod),
            record::field("donationsPerMonth", &StatisticsDonationChurch::donationsPerMonth),
            record::field("totalAmount", &StatisticsDonationChurch::totalAmount),
            record::field("totalDonations", &StatisticsDonationChurch::totalDonations),
            record::field("uniqueDonorsCount", &StatisticsDonationChurch::uniqueDonorsCount),
            record::field("amountThisMonth", &StatisticsDonationChurch::amountThisMonth),
            record::field("donationsThisMonth", &StatisticsDonationChurch::donationsThisMonth));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const StatisticsDonationChurch& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const StatisticsDonationChurch& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Stands outside the namespace with the full type name, because the macro specialises a Qt
// template at global scope. It lets the whole reply travel in a QVariant; the three breakdown
// records have no such declaration here.
Q_DECLARE_METATYPE(velmar::StatisticsDonationChurch)
