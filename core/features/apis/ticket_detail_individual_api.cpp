/*
 * Lists admissions for an event or for one order, and validates a single admission. Both lists ask
 * for a fixed first page, while validate posts its two ids as a body and returns a separate
 * response type. No admission is kept or altered locally, so lists already fetched stay as they
 * were after a validation.
 */
#include "core/features/apis/ticket_detail_individual_api.h"

#include "core/features/ticketDetailIndividual/data/repositories/ticket_detail_individual_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

QCoro::Task<ListResponse<TicketDetailIndividual>> TicketDetailIndividualApi::listByChurchDashboard(QString church,
                                                                                                   QString event) {
    return run(makeRemoteListTicketDetailIndividualByChurchDashboard(
        Json{{"skip", 0}, {"limit", 100}, {"church", json::write(church)}, {"event", json::write(event)}}));
}

// The "id" sent is that of the order, not of an admission; the church is sent beside it.
QCoro::Task<ListResponse<TicketDetailIndividual>> TicketDetailIndividualApi::listByTicket(QString church, QString id) {
    return run(makeRemoteListTicketDetailIndividualByTicket(Json{
        {"skip", 0}, {"limit", 60}, {"church", json::write(church)}, {"id", json::write(id)}, {"search", nullptr}}));
}

// Takes an admission's own id, one per entry, where listByTicket takes the order's.
QCoro::Task<TicketValidationResponse> TicketDetailIndividualApi::validate(QString church, QString ticketIndividualId) {
    return run(makeRemoteValidateTicket(),
               Json{{"ticketIndividualId", json::write(ticketIndividualId)}, {"church", json::write(church)}});
}

}  // namespace velmar
