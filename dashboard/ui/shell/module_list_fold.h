#pragma once

#include "core/shared/presenter/state/record_list_model.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/json_readers.h"
// Pages of other modules read the list page and the navigator through this header.
#include "core/shared/presenter/state/record_list_page.h"
#include "core/shared/configs/globals.h"

#include <QVariantMap>

namespace velmar::dashboard {

// "/igreja/<current church id>" + tail; "" when no church is open.
inline QString churchAreaLocation(const QString& tail) {
    const QString id = ChurchSMStore::instance()->currentId();
    return id.isEmpty() ? QString() : QStringLiteral("/igreja/") + id + tail;
}

// A list row as the typed record its details page takes.
template <typename Record>
QVariant typedRecordOf(const QVariantMap& row) {
    return QVariant::fromValue(Record::fromMap(json::fromVariant(row)));
}

// The row of a Record a details page closed with; empty for anything else.
template <typename Record>
QVariantMap rowOfTypedResult(const QVariant& result) {
    if (result.metaType() != QMetaType::fromType<Record>()) return {};
    return json::toVariant(result.value<Record>().toMap()).toMap();
}

// Whether `row` still holds the record with `id`: a tap that arrives after the list changed
// opens nothing, rather than another record.
inline bool rowStillHolds(const presenter::RecordListModel* rows, int row, const QString& id) {
    return !id.isEmpty() && row >= 0 && row < rows->count() && rows->get(row).value(rows->idKey()).toString() == id;
}

// Any failed load, not only the first page (which the list closes on itself), ends with the
// dialog and then the page closes.
inline void closeOnEveryFailedLoad(presenter::ModuleListController* list) {
    QObject::connect(list->model(), &presenter::RecordListModel::errorChanged, list, [list] {
        const presenter::RecordListModel* rows = list->model();
        if (!rows->error().isEmpty() && rows->count() > 0) emit list->closeRequested();
    });
}

}  // namespace velmar::dashboard
