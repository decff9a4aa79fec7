/*
 * Declares the functions through which callers get ready-made ticket use cases without knowing
 * paths or HTTP methods.
 */
#pragma once

#include "core/features/ticket/data/usecase/ticket_use_cases.h"

namespace velmar {

RemoteListTickets makeRemoteListTicketsDashboard(const Json& params);
RemoteInsertTicket makeRemoteInsertTicket();
RemoteUpdateTicket makeRemoteUpdateTicket();
RemoteGetTicketStatistics makeRemoteGetTicketStatistics();

}  // namespace velmar
