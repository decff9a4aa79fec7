#pragma once

#include "core/features/_nerio/data/usecase/remote_list_nerio.h"

namespace velmar {

// Adds a message to a conversation (POST "nerio/v1/insert-message").
RemoteListNerio makeRemoteInsertMessageNerio();

}  // namespace velmar
