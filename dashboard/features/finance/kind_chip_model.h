#pragma once

#include "dashboard/features/finance/record_filter_model.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::finance {

// The loaded rows of one kind ("income", "expense"; "" for all), by the rows' `type`, whatever
// its case; the chips "Todas", "Receitas" and "Despesas" of the ledger's lists. Filtering asks
// nothing of the service.
class KindChipModel : public RecordFilterModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a finance list")
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
public:
    using RecordFilterModel::RecordFilterModel;
    QString kind() const { return m_kind; }
    void setKind(const QString& kind);

    // "Todas" -> "", "Receitas" -> "income", "Despesas" -> "expense"; none for another label.
    static std::optional<QString> kindOfLabel(const QString& label);
    static QString labelOfKind(const QString& kind);

signals:
    void kindChanged();

protected:
    bool accepts(const QVariantMap& record) const override;

private:
    QString m_kind;
};

}  // namespace velmar::finance
