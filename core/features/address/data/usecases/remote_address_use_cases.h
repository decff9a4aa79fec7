#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// One address in "message" (look-up, find, insert and update answer the stored record).
using RemoteGetAddress = RemoteRecord<Address>;
using RemoteInsertAddress = RemoteRecord<Address>;
using RemoteUpdateAddress = RemoteRecord<Address>;
// The list under "message", or under "message.items" when the service sends a page.
using RemoteListAddress = RemoteUseCase<ListOrItemsOf<Address>>;

}  // namespace velmar
