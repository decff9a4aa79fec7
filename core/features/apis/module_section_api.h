#pragma once

#include "core/features/moduleSection/domain/entities/module_section.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The sections of the church's home dashboard and of the member's profile page.
class ModuleSectionApi {
public:
    QCoro::Task<QList<ModuleSection>> dashboard(QString church);
    QCoro::Task<QList<ModuleSection>> list();
};

}  // namespace velmar
