/*
 * Narrows loaded finance rows to one kind and maps chip labels to kinds and back.
 */
#include "dashboard/features/finance/kind_chip_model.h"

namespace velmar::finance {

void KindChipModel::setKind(const QString& kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    // m_kind has to be stored first, as refiltering calls accepts(), which reads it.
    refilter();
    emit kindChanged();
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

bool KindChipModel::accepts(const QVariantMap& record) const {
    // Only the record's type is lower-cased, so a kind must be set in lower case: "Income" would
    // match no row.
    return m_kind.isEmpty() || record.value(QStringLiteral("type")).toString().toLower() == m_kind;
}

}  // namespace velmar::finance

#include "moc_kind_chip_model.cpp"
