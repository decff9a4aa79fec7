#include "kind_chip_model.h"

#include "core/shared/presenter/state/record_list_model.h"

namespace velmar::finance {

KindChipModel::KindChipModel(QObject* parent) : QSortFilterProxyModel(parent) {
    connect(this, &QAbstractItemModel::rowsInserted, this, &KindChipModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &KindChipModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &KindChipModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &KindChipModel::countChanged);
}

void KindChipModel::setKind(const QString& kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    invalidateRowsFilter();
    emit kindChanged();
    emit countChanged();
}

int KindChipModel::sourceRow(int row) const {
    const QModelIndex shown = index(row, 0);
    return shown.isValid() ? mapToSource(shown).row() : -1;
}

std::optional<QString> KindChipModel::kindOfLabel(const QString& label) {
    if (label == QLatin1String("Todas")) return QString();
    if (label == QLatin1String("Receitas")) return QStringLiteral("income");
    if (label == QLatin1String("Despesas")) return QStringLiteral("expense");
    return std::nullopt;
}

QString KindChipModel::labelOfKind(const QString& kind) {
    if (kind == QLatin1String("income")) return QStringLiteral("Receitas");
    if (kind == QLatin1String("expense")) return QStringLiteral("Despesas");
    return QStringLiteral("Todas");
}

bool KindChipModel::filterAcceptsRow(int row, const QModelIndex& parent) const {
    if (m_kind.isEmpty()) return true;
    const QVariantMap record =
        sourceModel()->data(sourceModel()->index(row, 0, parent), presenter::RecordListModel::kRecordRole).toMap();
    return record.value(QStringLiteral("type")).toString().toLower() == m_kind;
}

}  // namespace velmar::finance

#include "moc_kind_chip_model.cpp"
