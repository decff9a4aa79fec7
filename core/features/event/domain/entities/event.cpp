/*
 * Converts an event between JSON and its record, and makes edited copies of it. Reading requires
 * an object, then fills the members one by one, with separate readers for plain text, optional
 * values and the linked address and church. Writing uses the same key names, so the two lists must
 * change together. The copy works from a set of optional replacements and leaves the original
 * event as it was.
 */
#include "core/features/event/domain/entities/event.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

using namespace velmar::json;

Event Event::fromMap(const Json& map) {
    requireObject(map, "message");
    Event e;
    e.title = readText(map, {"title"});
    e.description = readText(map, {"description"});
    e.eventType = readText(map, {"eventType"});
    e.registrationType = readText(map, {"registrationType"});
    e.externalRegistrationUrl = readOptText(map, {"externalRegistrationUrl"});
    e.onlineEventUrl = readOptText(map, {"onlineEventUrl"});
    e.startDate = readText(map, {"startDate"});
    e.endDate = readText(map, {"endDate"});
    // Address is an optional member and church is not, hence two different readers: an event can
    // lack an address, but it holds a Church object even when that one is empty.
    e.address = record::readOptLinked<Address>(map, "address");
    e.cover = readText(map, {"cover"});
    e.church = record::readLinkedOrEmpty<Church>(map, "church");
    e.showSubscribers = readBool(map, {"showSubscribers"});
    e.pausedEvent = readBool(map, {"pausedEvent"});
    e.guestAssignedTickets = readBool(map, {"guestAssignedTickets"});
    e.visibility = readBool(map, {"visibility"});
    e.status = readText(map, {"status"});
    e.organizerDetail = readOptText(map, {"organizerDetail"});
    e.paymentMethod = readTextList(map, {"paymentMethod"});
    e.reservationTimeInMinutes = readOptInt(map, {"reservationTimeInMinutes"});
    e.organizerEmail = readOptText(map, {"organizerEmail"});
    e.organizerPhone = readOptText(map, {"organizerPhone"});
    e.id = readOptText(map, {"id"});
    e.owner = readOptText(map, {"owner"});
    e.createdAt = readOptText(map, {"createdAt"});
    e.updatedAt = readOptText(map, {"updatedAt"});
    return e;
}

Json Event::toMap() const {
    // The keys form a fixed set: an optional without a value still has its key here, and write
    // decides what stands under it.
    return Json{{"title", write(title)},
                {"description", write(description)},
                {"eventType", write(eventType)},
                {"registrationType", write(registrationType)},
                {"externalRegistrationUrl", write(externalRegistrationUrl)},
                {"onlineEventUrl", write(onlineEventUrl)},
                {"startDate", write(startDate)},
                {"endDate", write(endDate)},
                {"address", write(address)},
                {"cover", write(cover)},
                {"church", write(church)},
                {"showSubscribers", write(showSubscribers)},
                {"pausedEvent", write(pausedEvent)},
                {"guestAssignedTickets", write(guestAssignedTickets)},
                {"visibility", write(visibility)},
                {"status", write(status)},
                {"organizerDetail", write(organizerDetail)},
                {"paymentMethod", write(paymentMethod)},
                {"reservationTimeInMinutes", write(reservationTimeInMinutes)},
                {"organizerEmail", write(organizerEmail)},
                {"organizerPhone", write(organizerPhone)},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString Event::toJson() const { return toQString(toMap().dump()); }

Event Event::copyWith(const Changes& c) const {
    Event e = *this;
    // Generic because the target may be a plain member, such as title, or an optional one, such as
    // organizerDetail; assigning the unwrapped value works for both. An unset replacement leaves
    // the member alone, so an optional member can be overwritten but not set back to none.
    const auto take = [](auto& field, const auto& given) {
        if (given) field = *given;
    };
    take(e.title, c.title);
    take(e.description, c.description);
    take(e.eventType, c.eventType);
    take(e.registrationType, c.registrationType);
    take(e.externalRegistrationUrl, c.externalRegistrationUrl);
    take(e.onlineEventUrl, c.onlineEventUrl);
    take(e.startDate, c.startDate);
    take(e.endDate, c.endDate);
    take(e.address, c.address);
    take(e.cover, c.cover);
    take(e.church, c.church);
    take(e.showSubscribers, c.showSubscribers);
    take(e.pausedEvent, c.pausedEvent);
    take(e.guestAssignedTickets, c.guestAssignedTickets);
    // Visibility and status are taken independently, and neither is derived from the other.
    // Setting only visibility to true on a "draft" event leaves the status at "draft", so a caller
    // that publishes must give both.
    take(e.visibility, c.visibility);
    take(e.status, c.status);
    take(e.organizerDetail, c.organizerDetail);
    // Replaces the whole list without merging: giving "pix" over "creditCard" and "boleto" leaves
    // only "pix", and giving an empty list clears it.
    take(e.paymentMethod, c.paymentMethod);
    take(e.reservationTimeInMinutes, c.reservationTimeInMinutes);
    take(e.organizerEmail, c.organizerEmail);
    take(e.organizerPhone, c.organizerPhone);
    return e;
}

}  // namespace velmar
