#pragma once

#include "core/shared/presenter/state/paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::journey {

// A page's list of stages or steps: 30 a page in the service's order, "Carregar mais", and
// after every return from a details page the rows sorted by "order" (rows without one last,
// equal orders in place). A new record joins the front before the sort.
class OrderedListController : public presenter::PagedListController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the stage and step pages")
public:
    static constexpr int kPageSize = 30;

    OrderedListController(Fetch fetch, QObject* parent = nullptr);

    // What a details page closed with, as a row map (a record's map) or a bool: a map from a
    // "new" page (openedId none) joins the front; from a record, it replaces the row with its
    // id and `true` removes the opened row. The rows are sorted afterwards, except when a
    // "new" page closed with nothing.
    void foldBack(const QVariant& result, const QVariant& openedId);
    Q_INVOKABLE void reorder();
};

}  // namespace velmar::journey
