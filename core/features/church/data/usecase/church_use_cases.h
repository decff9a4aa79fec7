#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

using RemoteListChurch = RemoteUseCase<ListOrItemsOf<Church>>;
using RemoteFindChurch = RemoteRecord<Church>;
using RemoteUpdateChurch = RemoteRecord<Church>;
// Posts {"id"} and reads the verification state of the payment account.
using RemoteGetKycDetails = RemoteRecord<KycDetails>;

}  // namespace velmar
