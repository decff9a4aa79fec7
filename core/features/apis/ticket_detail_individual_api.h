#pragma once

#include "core/features/ticketDetailIndividual/domain/entities/ticket_detail_individual.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// Admissions: an event's, an order's, and the check-in of one.
class TicketDetailIndividualApi {
public:
    // The first 100 admissions of the event; not paged.
    QCoro::Task<ListResponse<TicketDetailIndividual>> listByChurchDashboard(QString church, QString event);
    // The first 60 admissions of one order.
    QCoro::Task<ListResponse<TicketDetailIndividual>> listByTicket(QString church, QString id);
    QCoro::Task<TicketValidationResponse> validate(QString church, QString ticketIndividualId);
};

}  // namespace velmar
