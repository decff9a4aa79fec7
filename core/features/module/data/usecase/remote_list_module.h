#pragma once

#include "core/features/module/domain/entities/module.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// A list of catalogue modules: "message" as a list, or the "items" of a page.
using RemoteListModule = RemoteUseCase<ListOrItemsOf<Module>>;

}  // namespace velmar
