/*
 * Declares the makers of the two section lists, each taking the caller's request parameters.
 */
#pragma once

#include "core/features/moduleSection/data/usecase/remote_list_module_section.h"

namespace velmar {

RemoteListModuleSection makeRemoteListDashboardModuleSection(const Json& params);
RemoteListModuleSection makeRemoteListModuleSection(const Json& params);

}  // namespace velmar
