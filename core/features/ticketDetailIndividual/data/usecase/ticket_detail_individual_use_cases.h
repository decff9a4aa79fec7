#pragma once

#include "core/features/ticketDetailIndividual/domain/entities/ticket_detail_individual.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of admissions (an event's or an order's).
using RemoteListTicketDetailIndividual = RemotePage<TicketDetailIndividual>;
// POST {"ticketIndividualId", "church"}: checks one admission in.
using RemoteValidateTicket = RemoteRecord<TicketValidationResponse>;

}  // namespace velmar
