#pragma once
// The ids of a list model's rows, in order: what a list test compares after a load or a fold.
#include "core/shared/presenter/state/record_list_model.h"

#include <QStringList>

namespace velmar::test {

inline QStringList rowIds(const presenter::RecordListModel* model) {
    QStringList ids;
    for (int i = 0; i < model->count(); ++i) ids << model->get(i).value(QStringLiteral("id")).toString();
    return ids;
}

}  // namespace velmar::test
