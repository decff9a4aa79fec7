#pragma once

#include "core/features/moduleChurch/domain/entities/module_church.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The modules installed in a church; each list is one request of at most 60 records.
class ModuleChurchApi {
public:
    QCoro::Task<QList<ModuleChurch>> installed(QString church);
    QCoro::Task<QList<Module>> notInstalled(QString church);
    QCoro::Task<QList<ModuleChurch>> listWithoutPermissions(QString church, QString user);
    QCoro::Task<ModuleChurch> install(QString church, QString module);
    QCoro::Task<ModuleChurch> update(ModuleChurch moduleChurch);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
