#pragma once

#include "core/features/_nerio/data/usecase/remote_list_nerio.h"

namespace velmar {

// The conversation's messages (GET "nerio/v1/list-messages"), `query` in its order.
RemoteListNerio makeRemoteListMessageNerio(const Json& query);

}  // namespace velmar
