#pragma once

#include "core/features/event/domain/entities/event.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What a new event is sent with; it always starts without registration.
struct NewEvent {
    std::optional<Json> address;  // the address's map form, or none
    QString church, cover, description, endDate, eventType;
    std::optional<QString> onlineEventUrl;
    QString startDate, title;
};

// The church's one-off events.
class EventApi {
public:
    // visibility none: published and drafts alike.
    QCoro::Task<ListResponse<Event>> listByChurchDashboard(QString id, qint64 skip, std::optional<bool> visibility);
    QCoro::Task<Event> findById(QString id);
    QCoro::Task<Event> insert(NewEvent event);
    // The record's map with the church and the address by id, last. An address the service
    // has not stored yet (no id) goes whole, as on insert, so it is not lost as null.
    QCoro::Task<Event> update(Event event);
};

}  // namespace velmar
