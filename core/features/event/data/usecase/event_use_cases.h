#pragma once

#include "core/features/event/domain/entities/event.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of events.
using RemoteListEvent = RemotePage<Event>;
// GET by id; POST a new event; PUT a changed one: each answers the event as stored.
using RemoteFindEvent = RemoteRecord<Event>;
using RemoteInsertEvent = RemoteRecord<Event>;
using RemoteUpdateEvent = RemoteRecord<Event>;

}  // namespace velmar
