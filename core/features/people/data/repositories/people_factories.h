#pragma once

#include "core/features/people/data/usecase/remote_list_peoples.h"

namespace velmar {

RemoteListPeoples makeRemoteListConnectionsByUser(const Json& params);

}  // namespace velmar
