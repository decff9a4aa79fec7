#pragma once

#include "core/features/people/domain/entities/people.h"
#include "core/shared/data/list_response.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::people {

// The current church's id ("" without one), and the people module's routes under it.
QString currentChurchId();
QString peopleRoute(const QString& tail = {});
QString detailsRoute(const QString& peopleId);

// A reply as the paged list takes it, each person as `row` shows it.
presenter::PageResult pageResultOf(const ListResponse<People>& page, const std::function<QVariant(const People&)>& row);

// One page of the church's people with the filter values a request carries; `module` for a
// picker. Rows as `row` builds them.
QCoro::Task<presenter::PageResult> fetchPeoplePage(presenter::PageRequest request, std::optional<QString> module,
                                                   std::function<QVariant(const People&)> row);

// What the three people lists share: 30 people a page through a paged list whose filters are
// the query, the loading view, the grid/table switch and the details round trip.
class PeopleListState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the people lists")
    Q_PROPERTY(velmar::presenter::PagedListController* list READ list CONSTANT)
    // A page has arrived since the last load from the first page; false shows the loading view
    // (and hides the app bar's actions and "Adicionar").
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // Cards in a grid when on (the start), a table when off.
    Q_PROPERTY(bool gridView READ gridView WRITE setGridView NOTIFY gridViewChanged)
    // The end rule left more to load and no page is loading: "Carregar mais" is offered.
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY canLoadMoreChanged)
public:
    explicit PeopleListState(QObject* parent = nullptr);

    presenter::PagedListController* list() const { return m_list; }
    bool ready() const { return m_ready; }
    bool gridView() const { return m_gridView; }
    void setGridView(bool on);
    bool canLoadMore() const;

    // The first page again, dropping what is shown.
    Q_INVOKABLE void reload();
    // "Carregar mais": the next page; nothing while a page is loading.
    Q_INVOKABLE void loadMore();
    // The person of `row` (still showing `id`) opens its page; its result updates the list.
    Q_INVOKABLE void openPerson(int row, const QString& id);

signals:
    void readyChanged();
    void gridViewChanged();
    void canLoadMoreChanged();

protected:
    virtual QCoro::Task<presenter::PageResult> fetchPage(presenter::PageRequest request) = 0;
    // After a person's page closed with `result` (a People, true, or nothing).
    virtual void personReturned(const People& opened, const QVariant& result);
    // The row a list shows for a person.
    virtual QVariant rowFor(const People& p) const = 0;
    // Page 0 with these filters (a change of filters drops every answer still on its way).
    void loadWith(const QVariantMap& filters);
    void setReady(bool on);

private:
    presenter::PagedListController* m_list;
    bool m_ready = false;
    bool m_gridView = true;
};

}  // namespace velmar::people
