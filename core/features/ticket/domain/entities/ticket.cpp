/*
 * Converts a ticket type between the service's JSON and the Ticket record. Reading accepts several
 * spellings for the id, owner and timestamp keys, while writing uses one spelling for each. The
 * optional fields keep "not sent" distinct from zero or false.
 */
#include "core/features/ticket/domain/entities/ticket.h"

namespace velmar {

using namespace velmar::json;

Ticket Ticket::fromMap(const Json& map) {
    requireObject(map, "ticket");
    Ticket t;
    t.title = readText(map, {"title"});
    t.description = readText(map, {"description"});
    // The price has its own reader, which yields whole cents; the stock figures below use a
    // truncating one.
    t.amount = readCents(map, {"amount"});
    t.startDate = readText(map, {"startDate"});
    t.endDate = readText(map, {"endDate"});
    t.event = readText(map, {"event"});
    // A capacity of 0 and no capacity are different results, so the optional reader is needed for
    // these four figures.
    t.capacity = readOptTruncatedInt(map, {"capacity"});
    t.limitPerCheckout = readOptTruncatedInt(map, {"limitPerCheckout"});
    t.remaining = readOptTruncatedInt(map, {"remaining"});
    t.sold = readOptTruncatedInt(map, {"sold"});
    t.church = readOptText(map, {"church"});
    t.visibility = readOptBool(map, {"visibility"});
    // Either spelling fills the same field; toMap then writes it as "id", so a ticket read with
    // "_id" does not come back out under that key.
    t.id = readOptText(map, {"id", "_id"});
    t.owner = readText(map, {"owner", "_owner"});
    t.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    t.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return t;
}

Json Ticket::toMap() const {
    return Json{{"title", write(title)},
                {"description", write(description)},
                {"amount", write(amount)},
                {"startDate", write(startDate)},
                {"endDate", write(endDate)},
                {"event", write(event)},
                {"capacity", write(capacity)},
                {"limitPerCheckout", write(limitPerCheckout)},
                {"remaining", write(remaining)},
                {"sold", write(sold)},
                {"church", write(church)},
                {"visibility", write(visibility)},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString Ticket::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
