#pragma once

#include "core/features/canteen/domain/entities/canteen.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of canteens.
using RemoteListCanteen = RemotePage<Canteen>;
// One canteen in "message", as the service stored it.
using RemoteInsertCanteen = RemoteRecord<Canteen>;
using RemoteUpdateCanteen = RemoteRecord<Canteen>;

}  // namespace velmar
