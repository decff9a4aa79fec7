#pragma once

#include "core/features/people/domain/entities/people.h"
#include "core/features/people/data/usecase/remote_check_if_people_exists.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// "message" is a page of people.
using RemoteListPeoples = RemotePage<People>;
// "message" is one link: insert, update, link and the invitation by token.
using RemoteInsertPeople = RemoteRecord<People>;
// One link by its id (always a GET).
using RemoteFindPeople = RemoteRecord<People>;

}  // namespace velmar
