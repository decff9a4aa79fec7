/*
 * Builds the order use cases: two lists, a single lookup and two refunds. The reads are GET
 * requests that take their parameters here, while the refunds are POST requests built without any.
 */
#include "core/features/ticketDetail/data/repositories/ticket_detail_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListTicketDetails makeRemoteListTicketDetailsByChurch(const Json& params) {
    return apis::makeUseCase<RemoteListTicketDetails>(apis::kGet, "ticket_details/v1/dashboard-list", params);
}
// Returns the same type as the church list; only the path decides whose orders come back.
RemoteListTicketDetails makeRemoteListTicketDetailsByUser(const Json& params) {
    return apis::makeUseCase<RemoteListTicketDetails>(apis::kGet, "ticket_details/v1/list-by-user", params);
}
RemoteGetTicketDetails makeRemoteFindTicketDetail(const Json& params) {
    return apis::makeUseCase<RemoteGetTicketDetails>(apis::kGet, "ticket_details/v1/find", params);
}
// Shares its result type with the buyer's refund, so picking the wrong one compiles. This one's
// body also carries "church".
RemoteRefundTicketByChurch makeRemoteRefundTicketByChurch() {
    return apis::makeUseCase<RemoteRefundTicketByChurch>(apis::kPost, "ticket_details/v1/refund-by-church");
}
RemoteRefundTicketDetail makeRemoteRefundTicketDetail() {
    return apis::makeUseCase<RemoteRefundTicketDetail>(apis::kPost, "ticket_details/v1/refund");
}

}  // namespace velmar
