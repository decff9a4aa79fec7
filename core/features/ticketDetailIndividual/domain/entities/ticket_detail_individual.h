/*
 * Defines one admission and the answer to its check-in as value types that can be read from JSON,
 * written, printed, compared and hashed. Printing, comparing and hashing pass the whole object to
 * the shared record helpers, for which fieldList names the members. The JSON conversions name the
 * keys on their own, so a change of members has to be made in both places. Check-in state is not
 * stored as a flag but worked out from validatedBy.
 */
#pragma once

#include "core/features/ticket/domain/entities/ticket.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// One admission of an order: its holder, the ticket type bought and whether it was checked in.
// Its id is what the admission's QR code carries.
struct TicketDetailIndividual {
    QString name;
    QString email;
    QString phone;
    QString ticket;                      // the ticket type's id
    Ticket ticketSaved;
    std::optional<QString> validatedBy;  // absent or empty: not checked in yet
    QString buyer;                       // the buyer's user id
    QString ticketDetail;                // the order's id
    // Optional, unlike owner and the dates below, so code that needs the id must first test that
    // there is one.
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    // Both tests are needed because the field is kept as it was read: no value and "" give false,
    // while "u7" gives true. Testing only for presence would count an admission with an empty
    // validatedBy as checked in.
    bool isValidated() const { return validatedBy && !validatedBy->isEmpty(); }

    static TicketDetailIndividual fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;

    // Names the members for the record helpers. The deduced return type keeps the body in the
    // header, and each entry's text should match its member pointer, since the compiler checks
    // only the pointer.
    static auto fieldList() {
        return record::fieldsOf(
            "TicketDetailIndividual",
            record::field("name", &TicketDetailIndividual::name),
            record::field("email", &TicketDetailIndividual::email),
            record::field("phone", &TicketDetailIndividual::phone),
            record::field("ticket", &TicketDetailIndividual::ticket),
            record::field("ticketSaved", &TicketDetailIndividual::ticketSaved),
            record::field("validatedBy", &TicketDetailIndividual::validatedBy),
            record::field("buyer", &TicketDetailIndividual::buyer),
            record::field("ticketDetail", &TicketDetailIndividual::ticketDetail),
            record::field("id", &TicketDetailIndividual::id),
            record::field("owner", &TicketDetailIndividual::owner),
            record::field("createdAt", &TicketDetailIndividual::createdAt),
            record::field("updatedAt", &TicketDetailIndividual::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares the record, not just its id: the same admission before and after check-in is
    // expected to differ, because validatedBy is one of the listed members.
    bool operator==(const TicketDetailIndividual& other) const { return record::equal(*this, other); }
};

// Keep in step with operator==, since Qt's hashed containers need equal admissions to have equal
// hashes.
inline size_t qHash(const TicketDetailIndividual& r, size_t seed = 0) { return record::hashOf(r, seed); }

// What the service answers to a check-in.
struct TicketValidationResponse {
    QString message;
    QString ticketIndividualId;
    QString validatedBy;
    QString validatedAt;
    QString buyerName;
    QString buyerEmail;
    QString ticketTitle;
    QString eventTitle;

    static TicketValidationResponse fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;

    // One entry for each member, in declaration order; a new member needs a line here as well as
    // in fromMap and toMap.
    static auto fieldList() {
        return record::fieldsOf(
            "TicketValidationResponse",
            record::field("message", &TicketValidationResponse::message),
            record::field("ticketIndividualId", &TicketValidationResponse::ticketIndividualId),
            record::field("validatedBy", &TicketValidationResponse::validatedBy),
            record::field("validatedAt", &TicketValidationResponse::validatedAt),
            record::field("buyerName", &TicketValidationResponse::buyerName),
            record::field("buyerEmail", &TicketValidationResponse::buyerEmail),
            record::field("ticketTitle", &TicketValidationResponse::ticketTitle),
            record::field("eventTitle", &TicketValidationResponse::eventTitle));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const TicketValidationResponse& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const TicketValidationResponse& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Needs the complete type and global scope, hence its place at the end; it lets an admission be
// carried in a QVariant.
Q_DECLARE_METATYPE(velmar::TicketDetailIndividual)
