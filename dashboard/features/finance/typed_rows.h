#pragma once

#include "core/shared/presenter/state/module_list_controller.h"

namespace velmar::finance {

// The typed record a finance list's row was loaded with (its form and details pages take that,
// not the row's map).
inline QVariant typedRecordOf(const presenter::ModuleListController* list, const QVariantMap& row) {
    const presenter::RecordListModel* rows = list->model();
    return rows->recordAt(rows->indexOfId(row.value(rows->idKey())));
}

}  // namespace velmar::finance
