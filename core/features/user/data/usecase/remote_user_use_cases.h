#pragma once

#include "core/features/user/domain/entities/personal_data_user.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

using RemoteFindUser = RemoteRecord<User>;
// The saved record as the service answers it (without the session's tokens).
using RemoteUpdateUser = RemoteRecord<User>;
using RemoteListUsersBasic = RemoteUseCase<ListOrItemsOf<User>>;

struct PersonalDataReply {
    using Result = PersonalDataUser;
    static Result convert(const Json& reply) { return PersonalDataUser::fromJson(envelope::message(reply)); }
};
using RemoteGetPersonalDataUser = RemoteUseCase<PersonalDataReply>;

}  // namespace velmar
