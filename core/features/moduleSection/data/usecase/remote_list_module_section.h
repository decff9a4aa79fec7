#pragma once

#include "core/features/moduleSection/domain/entities/module_section.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// The sections of a dashboard: "message" as a list, or the "items" of a page, in reply order.
using RemoteListModuleSection = RemoteUseCase<ListOrItemsOf<ModuleSection>>;

}  // namespace velmar
