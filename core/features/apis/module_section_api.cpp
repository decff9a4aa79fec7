/*
 * Fetches the module sections of two fixed screens, the screen name in the query telling the
 * service which set is wanted.
 */
#include "core/features/apis/module_section_api.h"

#include "core/shared/data/use_case_factory.h"
#include "core/features/moduleSection/data/repositories/module_section_factories.h"

namespace velmar {

using namespace apis;

QCoro::Task<QList<ModuleSection>> ModuleSectionApi::dashboard(QString church) {
    // The sections are asked for in the context of one church, so its id goes along; list sends
    // none.
    return run(makeRemoteListDashboardModuleSection(
        Json{{"screen", "dashboard_church_home_page"}, {"skip", 0}, {"limit", 60}, {"church", json::write(church)}}));
}

QCoro::Task<QList<ModuleSection>> ModuleSectionApi::list() {
    return run(makeRemoteListModuleSection(Json{{"screen", "my_profile_page"}, {"skip", 0}, {"limit", 60}}));
}

}  // namespace velmar
