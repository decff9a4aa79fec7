/*
 * Defines the event record that the event requests carry, together with the set of changes an edit
 * may make to it. An event comes from JSON through fromMap, is altered by copyWith, which returns
 * a new value, and goes back out through toMap or toJson. Text form, equality and hash come from
 * the shared record helpers. A new member therefore has to be added in fromMap, toMap and
 * fieldList, and also in Changes and copyWith if it can be edited.
 */
#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/features/church/domain/entities/church.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// One one-off event of a church. Reads only the plain keys "id", "owner", "createdAt" and
// "updatedAt"; the underscore forms are someone else's.
struct Event {
    QString title;
    QString description;
    QString eventType;          // "inPerson", "online", "hibrid"
    QString registrationType;   // "ticket", "none", "external"
    std::optional<QString> externalRegistrationUrl;
    std::optional<QString> onlineEventUrl;
    // Dates stay text and are not parsed here, so the same moment written with "Z" and with
    // "+00:00" makes two different values.
    QString startDate;          // ISO-8601 as the service wrote it
    QString endDate;
    std::optional<Address> address;
    QString cover;              // empty: no cover
    Church church;              // always there; may hold only an id, or nothing
    bool showSubscribers = false;
    bool pausedEvent = false;
    bool guestAssignedTickets = false;
    bool visibility = false;    // true: published
    // An event built by hand starts with an empty status, not "draft", although its visibility
    // starts as false.
    QString status;             // "published" / "draft", kept in step with visibility
    std::optional<QString> organizerDetail;
    QStringList paymentMethod;  // "creditCard", "pix", "boleto"
    // None is distinct from 0, so check for a value before using the number.
    std::optional<qint64> reservationTimeInMinutes;
    std::optional<QString> organizerEmail;
    std::optional<QString> organizerPhone;  // international form
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // What copyWith may replace; none keeps the current value. Identity and time stamps stay.
    struct Changes {
        // Each entry is wrapped once, even where the member of Event is itself optional. None can
        // therefore only mean "keep", and there is no way to express "remove".
        std::optional<QString> title, description, eventType, registrationType, externalRegistrationUrl,
            onlineEventUrl, startDate, endDate;
        // Address and church are replaced as whole objects; to alter one part, start from a copy
        // of the current one.
        std::optional<Address> address;
        std::optional<QString> cover;
        std::optional<Church> church;
        std::optional<bool> showSubscribers, pausedEvent, guestAssignedTickets, visibility;
        std::optional<QString> status, organizerDetail;
        std::optional<QStringList> paymentMethod;
        std::optional<qint64> reservationTimeInMinutes;
        std::optional<QString> organizerEmail, organizerPhone;
    };

    static Event fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    Event copyWith(const Changes& changes) const;

    // Includes id and the time stamps, which copyWith leaves alone, so keep in mind that this list
    // is wider than Changes.
    static auto fieldList() {
        return record::fieldsOf(
            "Event",
            record::field("title", &Event::title),
            record::field("description", &Event::description),
            record::field("eventType", &Event::eventType),
            record::field("registrationType", &Event::registrationType),
            record::field("externalRegistrationUrl", &Event::externalRegistrationUrl),
            record::field("onlineEventUrl", &Event::onlineEventUrl),
            record::field("startDate", &Event::startDate),
            record::field("endDate", &Event::endDate),
            record::field("address", &Event::address),
            record::field("cover", &Event::cover),
            record::field("church", &Event::church),
            record::field("showSubscribers", &Event::showSubscribers),
            record::field("pausedEvent", &Event::pausedEvent),
            record::field("guestAssignedTickets", &Event::guestAssignedTickets),
            record::field("visibility", &Event::visibility),
            record::field("status", &Event::status),
            record::field("organizerDetail", &Event::organizerDetail),
            record::field("paymentMethod", &Event::paymentMethod),
            record::field("reservationTimeInMinutes", &Event::reservationTimeInMinutes),
            record::field("organizerEmail", &Event::organizerEmail),
            record::field("organizerPhone", &Event::organizerPhone),
            record::field("id", &Event::id),
            record::field("owner", &Event::owner),
            record::field("createdAt", &Event::createdAt),
            record::field("updatedAt", &Event::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Event& other) const { return record::equal(*this, other); }
};

// Must stay in the namespace of Event so that QHash and QSet find it through the argument type,
// and must give equal events equal hashes.
inline size_t qHash(const Event& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Placed after the namespace closes because the macro has to be used at global scope; it allows an
// Event to be stored in a QVariant.
Q_DECLARE_METATYPE(velmar::Event)
