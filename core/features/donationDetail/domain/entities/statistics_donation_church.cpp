/*
 * Converts the church's giving statistics between the service's JSON and the records of the
 * header. The outermost fromMap first requires an object, then has the list reader build the three
 * breakdowns from their element types, and last reads the overall figures beside them. The toMap
 * methods go the other way under the same key names, passing text and lists through write and
 * putting the integers in directly. No figure is summed from the lists, so the totals are whatever
 * the reply states.
 */
#include "core/features/donationDetail/domain/entities/statistics_donation_church.h"

#include "core/shared/domain/readers.h"

namespace velmar {

using namespace velmar::json;


DonationByType DonationByType::fromMap(const Json& map) {
    requireObject(map, "donationsByType");
    // The braces fill the struct by position, so this order must stay that of the members: id,
    // type, count, total. Count and total are both qint64, so swapping them would still compile.
    return {readText(map, {"id", "_id"}), readText(map, {"type"}), readTruncatedInt(map, {"count"}),
            readTruncatedInt(map, {"total"})};
}

Json DonationByType::toMap() const {
    return Json{{"id", write(id)}, {"type", write(type)}, {"count", count}, {"total", total}};
}

DonationByPaymentMethod DonationByPaymentMethod::fromMap(const Json& map) {
    requireObject(map, "donationsByPaymentMethod");
    return {readText(map, {"method"}), readTruncatedInt(map, {"count"}), readTruncatedInt(map, {"total"})};
}

Json DonationByPaymentMethod::toMap() const {
    return Json{{"method", write(method)}, {"count", count}, {"total", total}};
}

DonationPerMonth DonationPerMonth::fromMap(const Json& map) {
    requireObject(map, "donationsPerMonth");
    // Here count comes last, behind the two amounts, while in the other two breakdowns it stands
    // before the total. Keep to the member order of DonationPerMonth.
    return {readText(map, {"month"}), readTruncatedInt(map, {"totalAmount"}), readTruncatedInt(map, {"averageAmount"}),
            readTruncatedInt(map, {"count"})};
}

Json DonationPerMonth::toMap() const {
    return Json{{"month", write(month)}, {"totalAmount", totalAmount}, {"averageAmount", averageAmount}, {"count", count}};
}

StatisticsDonationChurch StatisticsDonationChurch::fromMap(const Json& map) {
    requireObject(map, "message");
    StatisticsDonationChurch s;
    s.donationsByType = record::readRequiredList<DonationByType>(map, "donationsByType");
    s.donationsByPaymentMethod = record::readRequiredList<DonationByPaymentMethod>(map, "donationsByPaymentMethod");
    s.donationsPerMonth = record::readRequiredList<DonationPerMonth>(map, "donationsPerMonth");
    s.totalAmount = readTruncatedInt(map, {"totalAmount"});
    s.totalDonations = readTruncatedInt(map, {"totalDonations"});
    s.uniqueDonorsCount = readTruncatedInt(map, {"uniqueDonorsCount"});
    s.amountThisMonth = readTruncatedInt(map, {"amountThisMonth"});
    s.donationsThisMonth = readTruncatedInt(map, {"donationsThisMonth"});
    return s;
}

Json StatisticsDonationChurch::toMap() const {
    return Json{{"donationsByType", write(donationsByType)},
                {"donationsByPaymentMethod", write(donationsByPaymentMethod)},
                {"donationsPerMonth", write(donationsPerMonth)},
                {"totalAmount", totalAmount},
                {"totalDonations", totalDonations},
                {"uniqueDonorsCount", uniqueDonorsCount},
                {"amountThisMonth", amountThisMonth},
                {"donationsThisMonth", donationsThisMonth}};
}

}  // namespace velmar
