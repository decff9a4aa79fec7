/*
 * Declares the factories for admission requests; the two lists take their parameters here, while
 * the check-in request is built without any.
 */
#pragma once

#include "core/features/ticketDetailIndividual/data/usecase/ticket_detail_individual_use_cases.h"

namespace velmar {

RemoteListTicketDetailIndividual makeRemoteListTicketDetailIndividualByChurchDashboard(const Json& params);
RemoteListTicketDetailIndividual makeRemoteListTicketDetailIndividualByTicket(const Json& params);
RemoteValidateTicket makeRemoteValidateTicket();

}  // namespace velmar
