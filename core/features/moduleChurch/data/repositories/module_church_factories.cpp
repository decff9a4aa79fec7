/*
 * Binds each "moduleChurch/v1/" endpoint to its HTTP method and to the use case type that reads
 * its reply. The three lists take their parameters from the caller.
 */
#include "core/features/moduleChurch/data/repositories/module_church_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteListModuleChurch makeRemoteListModuleChurchInstalled(const Json& params) {
    return makeUseCase<RemoteListModuleChurch>(kGet, "moduleChurch/v1/installed", params);
}
// Answers with catalogue modules instead of ModuleChurch records, since these have no installation
// in the church to describe.
RemoteListModule makeRemoteListModuleChurchNotInstalled(const Json& params) {
    return makeUseCase<RemoteListModule>(kGet, "moduleChurch/v1/not-installed", params);
}
RemoteListModuleChurch makeRemoteListModuleChurchWithoutPermissions(const Json& params) {
    return makeUseCase<RemoteListModuleChurch>(kGet, "moduleChurch/v1/list-by-church-without-permissions", params);
}
RemoteInstallModuleChurch makeRemoteInstallModuleChurch() {
    return makeUseCase<RemoteInstallModuleChurch>(kPost, "moduleChurch/v1/install");
}
RemoteUpdateModuleChurch makeRemoteUpdateModuleChurch() {
    return makeUseCase<RemoteUpdateModuleChurch>(kPut, "moduleChurch/v1/update");
}
// The id is fixed when the use case is made, so each removal needs its own instance.
RemoteRemoveModuleChurch makeRemoteRemoveModuleChurch(const QString& id) {
    return makeUseCase<RemoteRemoveModuleChurch>(kDelete, "moduleChurch/v1/remove", Json{{"id", json::write(id)}}, {},
                                                 RemoteDelete::Answer::notFalse);
}

}  // namespace velmar
