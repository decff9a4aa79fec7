/*
 * Converts admissions and check-in answers between JSON and their structs. Reading accepts several
 * spellings of the bookkeeping keys, while writing uses one plain name for each, so a record that
 * goes through both comes out normalised. toJson is toMap followed by a text dump.
 */
#include "core/features/ticketDetailIndividual/domain/entities/ticket_detail_individual.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

using namespace velmar::json;

TicketDetailIndividual TicketDetailIndividual::fromMap(const Json& map) {
    // Checked before any field is read, so a value that is not an object is refused as a whole
    // instead of yielding a blank admission.
    requireObject(map, "items");
    TicketDetailIndividual t;
    t.name = readText(map, {"name"});
    t.email = readText(map, {"email"});
    t.phone = readText(map, {"phone"});
    t.ticket = readText(map, {"ticket"});
    t.ticketSaved = record::readNested<Ticket>(map, "ticketSaved");
    t.validatedBy = readOptText(map, {"validatedBy"});
    t.buyer = readText(map, {"buyer"});
    t.ticketDetail = readText(map, {"ticketDetail"});
    // The service's underscored keys are accepted beside the plain ones, here and for the three
    // fields below. For example, {"_id": "a1"} gives id "a1", which toMap writes as "id".
    t.id = readOptText(map, {"id", "_id"});
    t.owner = readText(map, {"owner", "_owner"});
    t.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    t.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return t;
}

Json TicketDetailIndividual::toMap() const {
    // A brace list made up of pairs that start with a string becomes a JSON object; an entry of
    // another shape would turn the whole value into an array. All twelve keys are written, even
    // when validatedBy or id holds nothing.
    return Json{{"name", write(name)},
                {"email", write(email)},
                {"phone", write(phone)},
                {"ticket", write(ticket)},
                {"ticketSaved", write(ticketSaved)},
                {"validatedBy", write(validatedBy)},
                {"buyer", write(buyer)},
                {"ticketDetail", write(ticketDetail)},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString TicketDetailIndividual::toJson() const { return toQString(toMap().dump()); }

TicketValidationResponse TicketValidationResponse::fromMap(const Json& map) {
    requireObject(map, "message");
    TicketValidationResponse r;
    // This is the "message" text inside the answer, not the enclosing object that requireObject
    // was given the same name for.
    r.message = readText(map, {"message"});
    r.ticketIndividualId = readText(map, {"ticketIndividualId"});
    r.validatedBy = readText(map, {"validatedBy"});
    r.validatedAt = readText(map, {"validatedAt"});
    r.buyerName = readText(map, {"buyerName"});
    r.buyerEmail = readText(map, {"buyerEmail"});
    r.ticketTitle = readText(map, {"ticketTitle"});
    r.eventTitle = readText(map, {"eventTitle"});
    return r;
}

Json TicketValidationResponse::toMap() const {
    return Json{{"message", write(message)},
                {"ticketIndividualId", write(ticketIndividualId)},
                {"validatedBy", write(validatedBy)},
                {"validatedAt", write(validatedAt)},
                {"buyerName", write(buyerName)},
                {"buyerEmail", write(buyerEmail)},
                {"ticketTitle", write(ticketTitle)},
                {"eventTitle", write(eventTitle)}};
}

QString TicketValidationResponse::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
