/*
 * Declares the factories that pair church use cases with endpoints; lookups and deletion receive
 * their arguments here, while update, insert and payment registration receive their data at exec.
 */
#pragma once

#include "core/features/church/data/usecase/church_use_cases.h"

namespace velmar {

RemoteListChurch makeRemoteListChurch(const Json& params);
RemoteListChurch makeRemoteListDashboardChurch(const Json& params);
RemoteFindChurch makeRemoteFindChurchByUsernameOrId(const Json& params);
RemoteUpdateChurch makeRemoteUpdateChurch();
RemoteInsertChurch makeRemoteInsertChurch();
RemoteRegisterPayments makeRemoteRegisterPayments();
RemoteGetKycDetails makeRemoteGenerateValidateChurch();
RemoteExistsChurch makeRemoteExistsChurch(const QString& documentNumber);
RemoteDelete makeRemoteDeleteChurch(const QString& id);

}  // namespace velmar
