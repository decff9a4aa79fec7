/*
 * Converts ticket orders and refund replies between JSON and records. An order carries its event,
 * church and user twice: as a text and as a linked record beside it. Payment details that may not
 * exist yet stay optional, so absence survives reading. Both records write the keys they read, and
 * toJson serialises the result of toMap.
 */
#include "core/features/ticketDetail/domain/entities/ticket_detail.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

using namespace velmar::json;

TicketDetail TicketDetail::fromMap(const Json& map) {
    requireObject(map, "message");
    TicketDetail t;
    t.event = readText(map, {"event"});
    // The "Saved" fields hold whole records, while event, church and user hold only text. They are
    // read independently, so a filled text does not guarantee a filled record.
    t.eventSaved = record::readLinkedOrEmpty<Event>(map, "eventSaved");
    t.church = readText(map, {"church"});
    t.churchSaved = record::readLinkedOrEmpty<Church>(map, "churchSaved");
    t.user = readText(map, {"user"});
    t.userSaved = record::readLinkedOrEmpty<User>(map, "userSaved");
    t.observation = readOptText(map, {"observation"});
    t.paymentStatus = readText(map, {"paymentStatus"});
    t.paymentMethod = readText(map, {"paymentMethod"});
    t.paymentType = readText(map, {"paymentType"});
    // Both fee fields stay optional decimals, so "no fee sent" differs from a fee of 0. The
    // order's amount below is an integer in cents.
    t.feePercentage = readOptDouble(map, {"feePercentage"});
    t.feeAmount = readOptDouble(map, {"feeAmount"});
    t.amount = readCents(map, {"amount"});
    // Decimals are cut, not rounded: 2.9 gives 2 tickets.
    t.numberOfTickets = readTruncatedInt(map, {"numberOfTickets"});
    t.transactionId = readOptText(map, {"transactionId"});
    t.orderId = readOptText(map, {"orderId"});
    t.orderCode = readOptText(map, {"orderCode"});
    t.chargeId = readOptText(map, {"chargeId"});
    t.lastTransactionId = readOptText(map, {"lastTransactionId"});
    t.customerId = readOptText(map, {"customerId"});
    t.currency = readOptText(map, {"currency"});
    t.closed = readBool(map, {"closed"});
    // A free-form map with no fixed fields; it has its own reader here and its matching
    // record::write in toMap.
    t.extra = record::FreeMap::read(map, "extra");
    // None when the order has no transaction, so check before using it; the linked records above
    // need no such check.
    t.lastTransaction = record::readOptNested<TransactionPaymentEntity>(map, "lastTransaction");
    // Only the plain spelling is read here, unlike Ticket, which also accepts "_id".
    t.id = readOptText(map, {"id"});
    t.owner = readOptText(map, {"owner"});
    t.createdAt = readOptText(map, {"createdAt"});
    t.updatedAt = readOptText(map, {"updatedAt"});
    return t;
}

// Keys must stay in step with fromMap, since a field missing here would be lost when an order is
// written and read again.
Json TicketDetail::toMap() const {
    return Json{{"event", write(event)},
                {"eventSaved", write(eventSaved)},
                {"church", write(church)},
                {"churchSaved", write(churchSaved)},
                {"user", write(user)},
                {"userSaved", write(userSaved)},
                {"observation", write(observation)},
                {"paymentStatus", write(paymentStatus)},
                {"paymentMethod", write(paymentMethod)},
                {"paymentType", write(paymentType)},
                {"feePercentage", write(feePercentage)},
                {"feeAmount", write(feeAmount)},
                {"amount", write(amount)},
                {"numberOfTickets", write(numberOfTickets)},
                {"transactionId", write(transactionId)},
                {"orderId", write(orderId)},
                {"orderCode", write(orderCode)},
                {"chargeId", write(chargeId)},
                {"lastTransactionId", write(lastTransactionId)},
                {"customerId", write(customerId)},
                {"currency", write(currency)},
                {"closed", write(closed)},
                {"extra", record::write(extra)},
                {"lastTransaction", write(lastTransaction)},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString TicketDetail::toJson() const { return toQString(toMap().dump()); }

// Reads the outcome of a refund, for the church's and the buyer's request alike.
RefundResponse RefundResponse::fromMap(const Json& map) {
    requireObject(map, "message");
    RefundResponse r;
    // This is the text inside the reply's object, which is itself called "message": in {"message":
    // {"message": "ok"}}, the map passed in is the inner object and this reads "ok".
    r.message = readText(map, {"message"});
    // Uses the truncating reader and not readCents, which the order's amount uses: 5000.9 becomes
    // 5000.
    r.refundAmount = readTruncatedInt(map, {"refundAmount"});
    r.refundDate = readText(map, {"refundDate"});
    r.refundTransactionId = readText(map, {"refundTransactionId"});
    r.ticketsRefunded = readTruncatedInt(map, {"ticketsRefunded"});
    return r;
}

// Every field is plain rather than optional, so each key is written with a value.
Json RefundResponse::toMap() const {
    return Json{{"message", write(message)},
                {"refundAmount", write(refundAmount)},
                {"refundDate", write(refundDate)},
                {"refundTransactionId", write(refundTransactionId)},
                {"ticketsRefunded", write(ticketsRefunded)}};
}

QString RefundResponse::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
