/*
 * Binds the two section lists to their GET endpoints; both give the same result type, so the
 * dashboard and the general list differ only in path.
 */
#include "core/features/moduleSection/data/repositories/module_section_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteListModuleSection makeRemoteListDashboardModuleSection(const Json& params) {
    return makeUseCase<RemoteListModuleSection>(kGet, "module_section/v1/dashboard", params);
}

RemoteListModuleSection makeRemoteListModuleSection(const Json& params) {
    return makeUseCase<RemoteListModuleSection>(kGet, "module_section/v1/list", params);
}

}  // namespace velmar
