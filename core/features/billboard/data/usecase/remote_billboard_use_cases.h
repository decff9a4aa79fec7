#pragma once

#include "core/features/billboard/domain/entities/billboard.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// A page of the church's notices in "message".
using RemoteListBillboard = RemotePage<Billboard>;
// One notice in "message": found, inserted or updated as the service stored it.
using RemoteFindBillboard = RemoteRecord<Billboard>;
using RemoteInsertBillboard = RemoteRecord<Billboard>;
using RemoteUpdateBillboard = RemoteRecord<Billboard>;

}  // namespace velmar
