#pragma once

#include "core/features/ticket/domain/entities/ticket.h"
#include "core/features/ticket/domain/entities/ticket_statistics.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of ticket types.
using RemoteListTickets = RemotePage<Ticket>;
// POST a new ticket type; PUT a changed one: each answers the type as stored.
using RemoteInsertTicket = RemoteRecord<Ticket>;
using RemoteUpdateTicket = RemoteRecord<Ticket>;
// POST {"church", "event"}; "message" holds the event's sales figures.
using RemoteGetTicketStatistics = RemoteRecord<TicketStatistics>;

}  // namespace velmar
