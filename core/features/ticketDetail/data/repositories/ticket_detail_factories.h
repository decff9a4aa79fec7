/*
 * Declares the makers of the order use cases, split by who is asking: the church or the buyer, for
 * both lists and refunds.
 */
#pragma once

#include "core/features/ticketDetail/data/usecase/ticket_detail_use_cases.h"

namespace velmar {

RemoteListTicketDetails makeRemoteListTicketDetailsByChurch(const Json& params);
RemoteListTicketDetails makeRemoteListTicketDetailsByUser(const Json& params);
RemoteGetTicketDetails makeRemoteFindTicketDetail(const Json& params);
RemoteRefundTicketByChurch makeRemoteRefundTicketByChurch();
RemoteRefundTicketDetail makeRemoteRefundTicketDetail();

}  // namespace velmar
