#pragma once

#include "core/shared/presenter/state/paged_list_controller.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::finance {

// "Trilha de Auditoria": every transaction of the church, 75 a page, in one wide table,
// narrowed by the filter screen.
class AuditOverviewState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::PagedListController* transactions READ transactions CONSTANT)
    // A first page has arrived since the last full reload: the table and the actions show.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // The fifteen filter values as the filter screen gave them; unset ones are absent.
    Q_PROPERTY(QVariantMap filters READ filters NOTIFY filtersChanged)

public:
    static constexpr int kPageSize = 75;

    explicit AuditOverviewState(QObject* parent = nullptr);

    presenter::PagedListController* transactions() const { return m_list; }
    bool loaded() const { return m_loaded; }
    QVariantMap filters() const { return m_filters; }

    Q_INVOKABLE void initState();
    // The first page again under the same filters (refresh button and pull-down); it supersedes
    // a next page still on its way.
    Q_INVOKABLE void reload();
    // What the filter screen closed with: a map sets all fifteen values and reloads from skip 0;
    // anything else changes nothing.
    Q_INVOKABLE void answerFilters(const QVariant& answer);
    // The row's transaction (still holding `id`) on its audit details page.
    Q_INVOKABLE void openTransaction(int row, const QString& id);
    Q_INVOKABLE QString money(double cents, bool hidden) const;

signals:
    void loadedChanged();
    void filtersChanged();

private:
    void setLoaded(bool on);

    presenter::PagedListController* m_list;
    QVariantMap m_filters;
    bool m_loaded = false;
};

}  // namespace velmar::finance
