/*
 * Turns the sales figures of an event into records and back. TicketStatistics::fromMap is the
 * entry point: it reads the summary, the per-ticket list, the payment status pair and the payment
 * method list, each through that record's own fromMap. Counts and money share one integer reader
 * and rates share another, so a rule for either changes in one place. The figures are taken as
 * sent, with no cross-check between totals and lists.
 */
#include "core/features/ticket/domain/entities/ticket_statistics.h"

#include "core/shared/domain/readers.h"

namespace velmar {

using namespace velmar::json;

namespace detail_ticket_statistics {
// Serves both counts and cent amounts, cutting any decimals: 12.7 becomes 12. The named namespace
// keeps these two helpers from clashing with others in velmar.
qint64 statCount(const Json& map, const char* key) { return readTruncatedInt(map, {key}); }
// A rate with no value becomes 0.0, so callers cannot tell it from a real rate of zero.
double statRate(const Json& map, const char* key) { return readOptDouble(map, {key}).value_or(0.0); }
}  // namespace detail_ticket_statistics

TicketSummary TicketSummary::fromMap(const Json& map) {
    requireObject(map, "summary");
    TicketSummary s;
    s.totalTicketsAvailable = detail_ticket_statistics::statCount(map, "totalTicketsAvailable");
    s.totalTicketsSold = detail_ticket_statistics::statCount(map, "totalTicketsSold");
    s.totalTicketsPaid = detail_ticket_statistics::statCount(map, "totalTicketsPaid");
    s.totalTicketsPending = detail_ticket_statistics::statCount(map, "totalTicketsPending");
    s.totalTicketsValidated = detail_ticket_statistics::statCount(map, "totalTicketsValidated");
    // Revenue is already in whole cents, so it goes through the count reader: 125000 means 1250.00
    // and needs no scaling here.
    s.totalRevenue = detail_ticket_statistics::statCount(map, "totalRevenue");
    s.totalRevenuePaid = detail_ticket_statistics::statCount(map, "totalRevenuePaid");
    s.totalRevenuePending = detail_ticket_statistics::statCount(map, "totalRevenuePending");
    s.overallOccupancyRate = detail_ticket_statistics::statRate(map, "overallOccupancyRate");
    return s;
}

Json TicketSummary::toMap() const {
    // Integers and doubles convert to Json directly; the text and optional fields of the records
    // below go through write instead.
    return Json{{"totalTicketsAvailable", totalTicketsAvailable},
                {"totalTicketsSold", totalTicketsSold},
                {"totalTicketsPaid", totalTicketsPaid},
                {"totalTicketsPending", totalTicketsPending},
                {"totalTicketsValidated", totalTicketsValidated},
                {"totalRevenue", totalRevenue},
                {"totalRevenuePaid", totalRevenuePaid},
                {"totalRevenuePending", totalRevenuePending},
                {"overallOccupancyRate", overallOccupancyRate}};
}

TicketStats TicketStats::fromMap(const Json& map) {
    requireObject(map, "ticketsStats");
    TicketStats t;
    t.ticketId = readText(map, {"ticketId"});
    t.ticketTitle = readText(map, {"ticketTitle"});
    t.capacity = detail_ticket_statistics::statCount(map, "capacity");
    t.remaining = detail_ticket_statistics::statCount(map, "remaining");
    // Sold, paid, pending and validated are read separately, and no sum between them is enforced.
    t.sold = detail_ticket_statistics::statCount(map, "sold");
    t.paid = detail_ticket_statistics::statCount(map, "paid");
    t.pending = detail_ticket_statistics::statCount(map, "pending");
    t.validated = detail_ticket_statistics::statCount(map, "validated");
    t.soldAmount = detail_ticket_statistics::statCount(map, "soldAmount");
    t.paidAmount = detail_ticket_statistics::statCount(map, "paidAmount");
    t.pendingAmount = detail_ticket_statistics::statCount(map, "pendingAmount");
    t.occupancyRate = detail_ticket_statistics::statRate(map, "occupancyRate");
    // Price is whole cents like the three amounts above, though it follows the rate.
    t.price = detail_ticket_statistics::statCount(map, "price");
    return t;
}

Json TicketStats::toMap() const {
    return Json{{"ticketId", write(ticketId)},
                {"ticketTitle", write(ticketTitle)},
                {"capacity", capacity},
                {"remaining", remaining},
                {"sold", sold},
                {"paid", paid},
                {"pending", pending},
                {"validated", validated},
                {"soldAmount", soldAmount},
                {"paidAmount", paidAmount},
                {"pendingAmount", pendingAmount},
                {"occupancyRate", occupancyRate},
                {"price", price}};
}

PaymentStatus PaymentStatus::fromMap(const Json& map) {
    requireObject(map, "paymentStatusStats");
    // Filled by position, so the order must follow the declaration: count, amount, percentage.
    // Count and amount have the same type, and swapping them would still compile. {"count": 4,
    // "amount": 20000, "percentage": 80} gives 4 payments, 200.00 and 80 percent.
    return {detail_ticket_statistics::statCount(map, "count"), detail_ticket_statistics::statCount(map, "amount"), detail_ticket_statistics::statRate(map, "percentage")};
}

Json PaymentStatus::toMap() const { return Json{{"count", count}, {"amount", amount}, {"percentage", percentage}}; }

PaymentStatusStats PaymentStatusStats::fromMap(const Json& map) {
    requireObject(map, "paymentStatusStats");
    // Also positional, with paid before pending; both have the same type, so only the order keeps
    // them apart.
    return {record::readNestedOrEmpty<PaymentStatus>(map, "paid"), record::readNestedOrEmpty<PaymentStatus>(map, "pending")};
}

Json PaymentStatusStats::toMap() const { return Json{{"paid", paid.toMap()}, {"pending", pending.toMap()}}; }

PaymentMethodStats PaymentMethodStats::fromMap(const Json& map) {
    requireObject(map, "paymentMethodStats");
    // The method stays optional so that an entry without a code is kept, with its count and
    // amount, rather than dropped.
    return {readOptText(map, {"method"}), detail_ticket_statistics::statCount(map, "count"), detail_ticket_statistics::statCount(map, "amount")};
}

Json PaymentMethodStats::toMap() const { return Json{{"method", write(method)}, {"count", count}, {"amount", amount}}; }

TicketStatistics TicketStatistics::fromMap(const Json& map) {
    // The label names the object being checked: the report arrives as the reply's "message", not
    // as the whole reply.
    requireObject(map, "message");
    TicketStatistics s;
    s.summary = record::readNestedOrEmpty<TicketSummary>(map, "summary");
    // Yields one TicketStats per entry, in a plain list that may be empty; callers must not assume
    // a first element.
    s.ticketsStats = readList<TicketStats>(map, {"ticketsStats"});
    s.paymentStatusStats = record::readNestedOrEmpty<PaymentStatusStats>(map, "paymentStatusStats");
    s.paymentMethodStats = readList<PaymentMethodStats>(map, {"paymentMethodStats"});
    // Both totals come from the service and are not summed from the lists above, so they may cover
    // more than those lists show.
    s.totalOrders = detail_ticket_statistics::statCount(map, "totalOrders");
    s.totalParticipants = detail_ticket_statistics::statCount(map, "totalParticipants");
    return s;
}

// The nested records write themselves through their own toMap, so a key added to one of them
// appears here without a change.
Json TicketStatistics::toMap() const {
    return Json{{"summary", summary.toMap()},
                {"ticketsStats", write(ticketsStats)},
                {"paymentStatusStats", paymentStatusStats.toMap()},
                {"paymentMethodStats", write(paymentMethodStats)},
                {"totalOrders", totalOrders},
                {"totalParticipants", totalParticipants}};
}

QString TicketStatistics::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
