/*
 * Builds ready-to-run requests for admissions by joining an HTTP verb, a service path and, for the
 * lists, the caller's parameters. Both list factories return the same type and differ only in
 * path, so the compiler cannot tell when one is used for the other.
 */
#include "core/features/ticketDetailIndividual/data/repositories/ticket_detail_individual_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListTicketDetailIndividual makeRemoteListTicketDetailIndividualByChurchDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListTicketDetailIndividual>(apis::kGet, "ticket_detail_individual/v1/dashboard-list",
                                                               params);
}
RemoteListTicketDetailIndividual makeRemoteListTicketDetailIndividualByTicket(const Json& params) {
    return apis::makeUseCase<RemoteListTicketDetailIndividual>(
        apis::kGet, "ticket_detail_individual/v1/list-by-ticket-detail", params);
}
RemoteValidateTicket makeRemoteValidateTicket() {
    return apis::makeUseCase<RemoteValidateTicket>(apis::kPost, "ticket_detail_individual/v1/validate");
}

}  // namespace velmar
