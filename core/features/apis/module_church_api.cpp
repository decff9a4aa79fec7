/*
 * Lists a church's installed and not yet installed modules, and installs, updates or removes one.
 * The three lists start from the same firstPage query, and nothing is cached, so a list fetched
 * before an install or a removal must be requested again to show the change.
 */
#include "core/features/apis/module_church_api.h"

#include "core/shared/data/use_case_factory.h"
#include "core/features/moduleChurch/data/repositories/module_church_factories.h"

namespace velmar {

using namespace apis;

namespace {
// Skip is fixed at 0, so callers can't reach records past the first 60. A change to the limit
// affects all three lists.
Json firstPage(const QString& church) { return Json{{"skip", 0}, {"limit", 60}, {"church", json::write(church)}}; }
}  // namespace

QCoro::Task<QList<ModuleChurch>> ModuleChurchApi::installed(QString church) {
    return run(makeRemoteListModuleChurchInstalled(firstPage(church)));
}

QCoro::Task<QList<Module>> ModuleChurchApi::notInstalled(QString church) {
    return run(makeRemoteListModuleChurchNotInstalled(firstPage(church)));
}

QCoro::Task<QList<ModuleChurch>> ModuleChurchApi::listWithoutPermissions(QString church, QString user) {
    Json query = firstPage(church);
    // firstPage returns a new object, so adding the user leaves the other lists' queries
    // untouched.
    query["user"] = json::write(user);
    return run(makeRemoteListModuleChurchWithoutPermissions(query));
}

QCoro::Task<ModuleChurch> ModuleChurchApi::install(QString church, QString module) {
    return run(makeRemoteInstallModuleChurch(), Json{{"church", json::write(church)}, {"module", json::write(module)}});
}

QCoro::Task<ModuleChurch> ModuleChurchApi::update(ModuleChurch moduleChurch) {
    return run(makeRemoteUpdateModuleChurch(), moduleChurch.toMap());
}

QCoro::Task<bool> ModuleChurchApi::remove(QString id) { return run(makeRemoteRemoveModuleChurch(id)); }

}  // namespace velmar
