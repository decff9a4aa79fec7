#pragma once

#include "core/features/group/domain/entities/group.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// The domain's two shapes: a page of groups, and one stored group.
using ListGroup = RemotePage<Group>;
using GetGroup = RemoteRecord<Group>;

using RemoteListGroup = ListGroup;
using RemoteInsertGroup = GetGroup;
using RemoteUpdateGroup = GetGroup;

}  // namespace velmar
