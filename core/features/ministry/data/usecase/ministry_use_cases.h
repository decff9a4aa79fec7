#pragma once

#include "core/features/ministry/domain/entities/ministry.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

using RemoteListMinistries = RemotePage<Ministry>;
using RemoteFindMinistry = RemoteRecord<Ministry>;
using RemoteInsertMinistry = RemoteRecord<Ministry>;
using RemoteUpdateMinistry = RemoteRecord<Ministry>;

}  // namespace velmar
