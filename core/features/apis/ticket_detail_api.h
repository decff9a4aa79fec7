#pragma once

#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// Ticket orders: an event's, a buyer's, one by id, and their refunds.
class TicketDetailApi {
public:
    // The first 100 orders of the event; not paged.
    QCoro::Task<ListResponse<TicketDetail>> listByChurchDashboard(QString church, QString event);
    QCoro::Task<ListResponse<TicketDetail>> listByUser(qint64 skip, QString userId);
    QCoro::Task<TicketDetail> find(QString id);
    // The buyer's own refund.
    QCoro::Task<RefundResponse> refund(QString ticketDetailId);
    // The church's refund of an order it sold.
    QCoro::Task<RefundResponse> refundByChurch(QString church, QString ticketDetailId);
};

}  // namespace velmar
