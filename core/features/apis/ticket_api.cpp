/*
 * Lists an event's ticket types, fetches its sales figures, and creates or updates a type, each
 * through a use case passed to run. Insert and update take the same TicketInput but write
 * different bodies: insert ties the type to an event and church, update names it by id. Nothing is
 * stored here, so a caller that needs the saved state uses the returned Ticket.
 */
#include "core/features/apis/ticket_api.h"

#include "core/features/ticket/data/repositories/ticket_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

// Skip and limit are fixed and "search" is null, so repeated calls ask for the same first page.
QCoro::Task<ListResponse<Ticket>> TicketApi::listByEventDashboard(QString church, QString event) {
    return run(makeRemoteListTicketsDashboard(Json{{"skip", 0},
                                                   {"limit", 60},
                                                   {"church", json::write(church)},
                                                   {"event", json::write(event)},
                                                   {"search", nullptr}}));
}

// Although this is a read, its parameters go to run as a body and the factory takes none, unlike
// the list above.
QCoro::Task<TicketStatistics> TicketApi::statistics(QString church, QString event) {
    return run(makeRemoteGetTicketStatistics(), Json{{"church", json::write(church)}, {"event", json::write(event)}});
}

// Amount and capacity are copied as plain integers: a price of 25.00 arrives here as 2500 and is
// sent as 2500. A TicketInput left at its defaults sends 0 for both, since no range is checked.
QCoro::Task<Ticket> TicketApi::insert(QString church, QString event, TicketInput t) {
    using json::write;
    return run(makeRemoteInsertTicket(), Json{{"title", write(t.title)},
                                              {"description", write(t.description)},
                                              {"amount", t.amount},
                                              {"startDate", write(t.startDate)},
                                              {"endDate", write(t.endDate)},
                                              {"event", write(event)},
                                              {"church", write(church)},
                                              {"visibility", true},
                                              {"capacity", t.capacity},
                                              {"limitPerCheckout", write(t.limitPerCheckout)},
                                              {"owner", nullptr}});
}

// Apart from visibility, which is sent as null, the whole input is written, so the caller supplies
// unchanged values too. Changing the title alone still sends the amount, capacity and dates held
// in the input.
QCoro::Task<Ticket> TicketApi::update(QString id, TicketInput t) {
    using json::write;
    return run(makeRemoteUpdateTicket(), Json{{"id", write(id)},
                                              {"title", write(t.title)},
                                              {"description", write(t.description)},
                                              {"amount", t.amount},
                                              {"startDate", write(t.startDate)},
                                              {"endDate", write(t.endDate)},
                                              {"visibility", nullptr},
                                              {"capacity", t.capacity},
                                              {"limitPerCheckout", write(t.limitPerCheckout)}});
}

}  // namespace velmar
