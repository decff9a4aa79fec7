#pragma once

#include "core/features/people/domain/entities/people.h"
#include "core/_app/user/member/member_list_page.h"

#include <QSortFilterProxyModel>

namespace velmar::member {

// The member's links to churches, 60 a page, shown by status ("Aprovados", "Pendentes",
// "Negados", "Cancelados"). The chip of a status appears once a link of it has been loaded and
// stays until the next full load. A row is the link's map plus "churchDisplayName",
// "showsLogo" and "statusLine".
class ConnectionsUserPageController : public MemberListPage {
    Q_OBJECT
    QML_ELEMENT
    // The loaded links of the current filter.
    Q_PROPERTY(QAbstractItemModel* shown READ shown CONSTANT)
    // [{label, selected}] of the statuses present, in chip order.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY filterChanged)
    Q_PROPERTY(QString filter READ filter NOTIFY filterChanged)
    // Loaded, and no link of the current filter.
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY shownChanged)
    Q_PROPERTY(QString filterEmptyText READ filterEmptyText NOTIFY filterChanged)
public:
    explicit ConnectionsUserPageController(QObject* parent = nullptr);

    QAbstractItemModel* shown() const { return m_shown; }
    QVariantList chips() const;
    QString filter() const { return m_filter; }
    bool showsEmpty() const;
    QString filterEmptyText() const;
    // accepted, pending, denied, cancelled.
    QList<bool> presence() const { return m_presence; }

    static QVariant rowOf(const People& link);

    // A chip: its status is shown.
    Q_INVOKABLE void filterPeople(const QString& label);
    // A row of the shown list, opened with its link.
    Q_INVOKABLE void openShown(int shownRow);

signals:
    void filterChanged();
    void shownChanged();

private:
    void raisePresence();

    QSortFilterProxyModel* m_shown;
    QString m_filter = QStringLiteral("Aprovados");
    QList<bool> m_presence{false, false, false, false};
};

}  // namespace velmar::member
