#pragma once

#include "core/features/people/data/usecase/remote_list_peoples.h"
#include "core/shared/data/remote_delete.h"

namespace velmar {

RemoteListPeoples makeRemoteListConnectionsByUser(const Json& params);
// Posted with {"documentNumber", "role"}; the answer is the service's yes or no.
RemoteDelete makeRemoteRequestConnection();

}  // namespace velmar
