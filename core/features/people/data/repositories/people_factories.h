/*
 * Declares the factories through which the rest of the program gets its remote people use cases,
 * each returned by value and ready to be executed.
 */
#pragma once

#include "core/features/people/data/usecase/remote_get_people_import_result.h"
#include "core/features/people/data/usecase/people_use_cases.h"
#include "core/shared/data/remote_delete.h"

namespace velmar {

// Posted with {"documentNumber", "role"}; the answer is the service's yes or no.
RemoteDelete makeRemoteRequestConnection();
RemoteListPeoples makeRemoteListPeoples();
// The query is fixed at creation, unlike makeRemoteListPeoples, which takes none and is sent as a
// POST.
RemoteListPeoples makeRemoteListPendingsPeoplesInChurch(const Json& query);
RemoteListPeoples makeRemoteListPeoplesWithoutPermissions(const Json& query);
RemoteListPeoples makeRemoteListConnectionsByUser(const Json& query);
RemoteInsertPeople makeRemoteInsertPeople();
RemoteInsertPeople makeRemoteUpdatePeople();
RemoteInsertPeople makeRemoteLinkPeople();
// Takes the id up front, so make one for each link to remove.
RemoteDelete makeRemoteUnlinkPeople(const QString& id);
RemoteFindPeople makeRemoteFindPeople(const Json& query);
RemoteCheckIfPeopleExists makeRemoteCheckIfPeopleExists();
RemoteInsertPeople makeRemoteGenerateToken();
// records
RemoteGetPeopleImportResult makeRemoteImportPeopleChurch();

}  // namespace velmar
