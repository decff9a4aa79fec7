/*
 * Reads ticket orders by event, buyer or id, and requests refunds in two forms. The reads hand
 * their parameters to the factory; the refunds post a body and answer with a RefundResponse
 * instead of the order, so a caller showing the order has to fetch it again.
 */
#include "core/features/apis/ticket_detail_api.h"

#include "core/features/ticketDetail/data/repositories/ticket_detail_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

QCoro::Task<ListResponse<TicketDetail>> TicketDetailApi::listByChurchDashboard(QString church, QString event) {
    return run(makeRemoteListTicketDetailsByChurch(
        Json{{"skip", 0}, {"limit", 100}, {"church", json::write(church)}, {"event", json::write(event)}}));
}

// Pages hold up to 30 orders and skip comes first in the parameter list. The user's id travels
// under "id".
QCoro::Task<ListResponse<TicketDetail>> TicketDetailApi::listByUser(qint64 skip, QString userId) {
    return run(makeRemoteListTicketDetailsByUser(
        Json{{"skip", skip}, {"limit", 30}, {"id", json::write(userId)}, {"visibility", nullptr}}));
}

QCoro::Task<TicketDetail> TicketDetailApi::find(QString id) {
    return run(makeRemoteFindTicketDetail(Json{{"id", json::write(id)}}));
}

QCoro::Task<RefundResponse> TicketDetailApi::refund(QString ticketDetailId) {
    return run(makeRemoteRefundTicketDetail(), Json{{"ticketDetailId", json::write(ticketDetailId)}});
}

// The church goes along with the order id and the use case differs from that of refund, so the two
// calls are not interchangeable.
QCoro::Task<RefundResponse> TicketDetailApi::refundByChurch(QString church, QString ticketDetailId) {
    return run(makeRemoteRefundTicketByChurch(),
               Json{{"ticketDetailId", json::write(ticketDetailId)}, {"church", json::write(church)}});
}

}  // namespace velmar
