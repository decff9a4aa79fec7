#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace velmar::finance {

// The loaded rows of one kind ("income", "expense"; "" for all), by the rows' `type`, whatever
// its case; the chips "Todas", "Receitas" and "Despesas" of the ledger's lists. Filtering asks
// nothing of the service.
class KindChipModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a finance list")
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit KindChipModel(QObject* parent = nullptr);
    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    int count() const { return rowCount(); }
    // The row of the underlying list for a shown row (-1 when there is none).
    Q_INVOKABLE int sourceRow(int row) const;

    // "Todas" -> "", "Receitas" -> "income", "Despesas" -> "expense"; none for another label.
    static std::optional<QString> kindOfLabel(const QString& label);
    static QString labelOfKind(const QString& kind);

signals:
    void kindChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_kind;
};

}  // namespace velmar::finance
