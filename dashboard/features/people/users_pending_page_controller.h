#pragma once

#include "dashboard/features/people/people_list_state.h"
#include "dashboard/features/people/people_rows.h"

#include <QSortFilterProxyModel>

namespace velmar::people {

// The pending links the chip keeps: all, those to approve (a code came with them) or those to
// complete with the person's code. Runs over the rows already loaded.
class PendingChipFilter : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the pending list")
public:
    enum class Keep { all, toApprove, toLink };
    explicit PendingChipFilter(QObject* parent = nullptr) : QSortFilterProxyModel(parent) {}
    void setKeep(Keep keep);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    Keep m_keep = Keep::all;
};

// "Pendentes": links waiting for the church's approval or for the person's code, 30 a page,
// split by three chips on this side.
class UsersPendingPageController : public PeopleListState {
    Q_OBJECT
    QML_ELEMENT
    // The rows the chip keeps, in load order.
    Q_PROPERTY(QAbstractItemModel* shown READ shown CONSTANT)
    // "Todos", "Pessoas para aprovar" or "Pessoas para vincular".
    Q_PROPERTY(QString chip READ chip NOTIFY chipChanged)
    Q_PROPERTY(QStringList chips READ chips CONSTANT)
public:
    explicit UsersPendingPageController(QObject* parent = nullptr);

    QAbstractItemModel* shown() const { return m_shown; }
    QString chip() const { return m_chip; }
    static QStringList chips();
    // The empty page's text for the chip.
    QString emptyText() const override;
    // Any text other than the first two keeps the links to complete.
    Q_INVOKABLE void filterPeople(const QString& chip);
    // The row of the shown list in the loaded one (what a tap on the view means).
    Q_INVOKABLE int loadedRow(int shownRow) const;
    // A settled link leaves the chip that showed it.
    void foldBackResult(const QVariant& result, const QVariant& openedId) override;

signals:
    void chipChanged();

protected:
    QCoro::Task<presenter::PageResult> fetchPage(presenter::PageRequest request) override;
    QVariant rowFor(const People& p) const override { return pendingRow(p); }

private:
    PendingChipFilter* m_shown;
    QString m_chip;
};

}  // namespace velmar::people
