#pragma once

#include "core/features/module/data/usecase/remote_list_module.h"
#include "core/features/moduleChurch/domain/entities/module_church.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

using RemoteListModuleChurch = RemoteUseCase<ListOrItemsOf<ModuleChurch>>;
using RemoteInstallModuleChurch = RemoteRecord<ModuleChurch>;
using RemoteUpdateModuleChurch = RemoteRecord<ModuleChurch>;
// Its payload is not read: only an explicit false refuses the removal.
using RemoteRemoveModuleChurch = RemoteDelete;

}  // namespace velmar
