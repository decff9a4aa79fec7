#pragma once

#include "core/features/people/domain/entities/people.h"
#include "core/shared/data/list_response.h"
#include "core/shared/presenter/state/record_list_page.h"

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

// The people lists on the kit's module list: 30 people a page whose filters are the query, a
// row opening the person's page with its record, and what that page closes with folded back.
// A reload shows the loading view again (and hides the app bar's actions and "Adicionar").
class PeopleListState : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the people lists")
public:
    void foldBackResult(const QVariant& result, const QVariant& openedId) override;

protected:
    explicit PeopleListState(QObject* parent, presenter::ListPin pin = {});

    virtual QCoro::Task<presenter::PageResult> fetchPage(presenter::PageRequest request) = 0;
    // The row a list shows for a person.
    virtual QVariant rowFor(const People& p) const = 0;
    QVariant recordOf(const QVariantMap& row) const override;
    QString detailsLocation(const QString& id) const override { return detailsRoute(id); }
    // Page 0 with these filters, also when they are the ones shown (a change of filters drops
    // every answer still on its way).
    void loadWith(const QVariantMap& filters);
};

}  // namespace velmar::people
