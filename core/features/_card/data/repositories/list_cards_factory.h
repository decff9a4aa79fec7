#pragma once

#include "core/features/_card/data/usecase/remote_list_cards.h"

namespace velmar {

// The query parameters go in the given order.
RemoteListCards makeRemoteListCards(const Json& query);

}  // namespace velmar
