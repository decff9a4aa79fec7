#pragma once

#include "core/features/module/data/usecase/remote_list_module.h"
#include "core/features/moduleChurch/domain/entities/module_church.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// Removal answers true for any reply without an error; the payload is not read.
struct AnyReplyIsTrue {
    using Result = bool;
    static bool convert(const Json&) { return true; }
};

using RemoteListModuleChurch = RemoteUseCase<ListOrItemsOf<ModuleChurch>>;
using RemoteInstallModuleChurch = RemoteRecord<ModuleChurch>;
using RemoteUpdateModuleChurch = RemoteRecord<ModuleChurch>;
using RemoteRemoveModuleChurch = RemoteUseCase<AnyReplyIsTrue>;

}  // namespace velmar
