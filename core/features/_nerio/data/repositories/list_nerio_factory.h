#pragma once

#include "core/features/_nerio/data/usecase/remote_list_nerio.h"

namespace velmar {

// Opens a conversation with its first message (POST "nerio/v1/create").
RemoteListNerio makeRemoteCreateNerio();

}  // namespace velmar
