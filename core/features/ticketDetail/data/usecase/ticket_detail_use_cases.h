#pragma once

#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of orders (an event's or a buyer's).
using RemoteListTicketDetails = RemotePage<TicketDetail>;
// GET one order by id.
using RemoteGetTicketDetails = RemoteRecord<TicketDetail>;
// POST {"ticketDetailId", "church"} for the church; {"ticketDetailId"} for the buyer.
using RemoteRefundTicketByChurch = RemoteRecord<RefundResponse>;
using RemoteRefundTicketDetail = RemoteRecord<RefundResponse>;

}  // namespace velmar
