/*
 * Builds the ticket use cases by pairing each result type with an HTTP method and a service path.
 * Only the list takes its parameters at this point.
 */
#include "core/features/ticket/data/repositories/ticket_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListTickets makeRemoteListTicketsDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListTickets>(apis::kGet, "ticket/v1/dashboard-list", params);
}
// Insert and update are aliases of one type, so the compiler would not notice if their method or
// path were swapped.
RemoteInsertTicket makeRemoteInsertTicket() { return apis::makeUseCase<RemoteInsertTicket>(apis::kPost, "ticket/v1/insert"); }
RemoteUpdateTicket makeRemoteUpdateTicket() { return apis::makeUseCase<RemoteUpdateTicket>(apis::kPut, "ticket/v1/update"); }
RemoteGetTicketStatistics makeRemoteGetTicketStatistics() {
    return apis::makeUseCase<RemoteGetTicketStatistics>(apis::kPost, "ticket/v1/statistics");
}

}  // namespace velmar
