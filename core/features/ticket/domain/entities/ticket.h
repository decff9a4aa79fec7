/*
 * Describes one ticket type as a plain value that can be read from JSON, written back, compared,
 * hashed and carried in a QVariant. The conversions live in the source file, while text, equality
 * and hash come from the shared record helpers through fieldList.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// One ticket type an event sells: price, sales window, stock and the service's counts.
struct Ticket {
    QString title;
    QString description;
    // An integer keeps price sums exact: 1050 stands for 10.50.
    qint64 amount = 0;                        // whole cents
    QString startDate;                        // sales window, date-time texts
    QString endDate;
    QString event;                            // the event's id
    std::optional<qint64> capacity;           // stock
    std::optional<qint64> limitPerCheckout;   // none: no limit
    // Taken from the service like sold, not worked out from capacity, so changing one of the three
    // leaves the others as they were.
    std::optional<qint64> remaining;
    std::optional<qint64> sold;
    std::optional<QString> church;
    // Three states: true, false, or none when there is no value; test for presence before reading
    // it.
    std::optional<bool> visibility;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static Ticket fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;

    // A new field must be listed here too, or two tickets differing only in it would compare
    // equal.
    static auto fieldList() {
        return record::fieldsOf(
            "Ticket",
            record::field("title", &Ticket::title),
            record::field("description", &Ticket::description),
            record::field("amount", &Ticket::amount),
            record::field("startDate", &Ticket::startDate),
            record::field("endDate", &Ticket::endDate),
            record::field("event", &Ticket::event),
            record::field("capacity", &Ticket::capacity),
            record::field("limitPerCheckout", &Ticket::limitPerCheckout),
            record::field("remaining", &Ticket::remaining),
            record::field("sold", &Ticket::sold),
            record::field("church", &Ticket::church),
            record::field("visibility", &Ticket::visibility),
            record::field("id", &Ticket::id),
            record::field("owner", &Ticket::owner),
            record::field("createdAt", &Ticket::createdAt),
            record::field("updatedAt", &Ticket::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares contents and not just ids: the same ticket with a newer updatedAt is unequal to its
    // older copy.
    bool operator==(const Ticket& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const Ticket& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Must stay outside the namespace, name the type in full and follow the complete definition of
// Ticket.
Q_DECLARE_METATYPE(velmar::Ticket)
