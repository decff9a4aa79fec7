#pragma once

#include "core/features/people/domain/entities/people.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// "message" is a page of people.
using RemoteListPeoples = RemotePage<People>;

}  // namespace velmar
