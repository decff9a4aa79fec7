#pragma once

#include "core/features/ticket/domain/entities/ticket.h"
#include "core/features/ticket/domain/entities/ticket_statistics.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// A ticket type as the editor sends it; money in whole cents, no limit as none.
struct TicketInput {
    qint64 amount = 0;
    qint64 capacity = 0;
    QString description, endDate;
    std::optional<qint64> limitPerCheckout;
    QString startDate, title;
};

// An event's ticket types and its sales figures.
class TicketApi {
public:
    // The first 60 ticket types; the list is never paged further.
    QCoro::Task<ListResponse<Ticket>> listByEventDashboard(QString church, QString event);
    QCoro::Task<TicketStatistics> statistics(QString church, QString event);
    // A new type is always offered.
    QCoro::Task<Ticket> insert(QString church, QString event, TicketInput ticket);
    // The event and the church are not sent on update.
    QCoro::Task<Ticket> update(QString id, TicketInput ticket);
};

}  // namespace velmar
