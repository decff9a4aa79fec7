/*
 * Filters a record list by a subclass's rule and keeps count bindings current as rows come, go or
 * reset.
 */
#include "dashboard/features/finance/record_filter_model.h"

#include "core/shared/presenter/state/record_list_model.h"

namespace velmar::finance {

RecordFilterModel::RecordFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    connect(this, &QAbstractItemModel::rowsInserted, this, &RecordFilterModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RecordFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &RecordFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &RecordFilterModel::countChanged);
}

int RecordFilterModel::sourceRow(int row) const {
    const QModelIndex shown = index(row, 0);
    // A shown row is a position after filtering, so it must be mapped before it can index the
    // source list.
    return shown.isValid() ? mapToSource(shown).row() : -1;
}

void RecordFilterModel::refilter() {
    invalidateRowsFilter();
    emit countChanged();
}

bool RecordFilterModel::filterAcceptsRow(int row, const QModelIndex& parent) const {
    // A record that is not a map reaches accepts() as an empty map.
    return accepts(sourceModel()->data(sourceModel()->index(row, 0, parent), presenter::RecordListModel::kRecordRole).toMap());
}

}  // namespace velmar::finance

#include "moc_record_filter_model.cpp"
