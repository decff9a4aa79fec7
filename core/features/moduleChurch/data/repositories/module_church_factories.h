/*
 * Declares the makers of the use cases that list, install, update and remove a church's modules;
 * remove takes its id here, while install and update take no arguments.
 */
#pragma once

#include "core/features/moduleChurch/data/usecase/module_church_use_cases.h"

namespace velmar {

RemoteListModuleChurch makeRemoteListModuleChurchInstalled(const Json& params);
RemoteListModule makeRemoteListModuleChurchNotInstalled(const Json& params);
RemoteListModuleChurch makeRemoteListModuleChurchWithoutPermissions(const Json& params);
RemoteInstallModuleChurch makeRemoteInstallModuleChurch();
RemoteUpdateModuleChurch makeRemoteUpdateModuleChurch();
RemoteRemoveModuleChurch makeRemoteRemoveModuleChurch(const QString& id);

}  // namespace velmar
