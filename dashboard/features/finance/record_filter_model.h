#pragma once

#include <QSortFilterProxyModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::finance {

// The loaded rows of a record list that pass a rule on each row's record map; filtering asks
// nothing of the service. A subclass gives the rule and calls refilter() when it changes.
class RecordFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit RecordFilterModel(QObject* parent = nullptr);
    int count() const { return rowCount(); }
    // The row of the underlying list for a shown row (-1 when there is none).
    Q_INVOKABLE int sourceRow(int row) const;

signals:
    void countChanged();

protected:
    virtual bool accepts(const QVariantMap& record) const = 0;
    void refilter();

private:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const final;
};

}  // namespace velmar::finance
