/*
 * Lists, finds, inserts and updates a church's events by shaping JSON for the remote use cases. An
 * insert is built key by key from NewEvent, while an update starts from the event's own map and
 * replaces the nested church and address with what the service takes.
 */
#include "core/features/apis/event_api.h"

#include "core/features/event/data/repositories/event_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

QCoro::Task<ListResponse<Event>> EventApi::listByChurchDashboard(QString id, qint64 skip,
                                                                 std::optional<bool> visibility) {
    // The status key is sent as null on each call, so visibility is the one filter a caller can
    // set.
    return run(makeRemoteListEventByChurchDashboard(Json{{"id", json::write(id)},
                                                         {"skip", skip},
                                                         {"limit", 30},
                                                         {"visibility", json::write(visibility)},
                                                         {"status", nullptr}}));
}

QCoro::Task<Event> EventApi::findById(QString id) {
    return run(makeRemoteFindEvent(Json{{"id", json::write(id)}}));
}

QCoro::Task<Event> EventApi::insert(NewEvent e) {
    using json::write;
    // The registration type is fixed to "none", and the payment, reservation and organizer keys go
    // as null because NewEvent has no fields for them.
    return run(makeRemoteInsertEvent(), Json{{"church", write(e.church)},
                                             {"title", write(e.title)},
                                             {"description", write(e.description)},
                                             {"startDate", write(e.startDate)},
                                             {"endDate", write(e.endDate)},
                                             {"cover", write(e.cover)},
                                             {"onlineEventUrl", write(e.onlineEventUrl)},
                                             {"address", write(e.address)},
                                             {"registrationType", "none"},
                                             {"eventType", write(e.eventType)},
                                             {"paymentMethods", nullptr},
                                             {"reservationTimeInMinutes", nullptr},
                                             {"organizerEmail", nullptr},
                                             {"organizerPhone", nullptr}});
}

QCoro::Task<Event> EventApi::update(Event event) {
    Json body = event.toMap();
    // Both keys are erased before being set again so that they land at the end of the body;
    // assigning over an existing key would leave it in its old place.
    body.erase("church");
    body.erase("address");
    // An empty church id becomes null instead of "".
    body["church"] = event.church.id.isEmpty() ? Json(nullptr) : json::write(event.church.id);
    // The absent address must be tested first, since the other branches dereference it. A stored
    // address with id "a1" goes as just "a1"; one without an id goes as its full map.
    if (!event.address) body["address"] = nullptr;
    else if (event.address->id) body["address"] = json::write(*event.address->id);
    else body["address"] = event.address->toMap();
    return run(makeRemoteUpdateEvent(), std::move(body));
}

}  // namespace velmar
