#pragma once

#include "core/shared/presenter/state/paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::dashboard {

// "Valores a Receber": the receivables still waiting for their funds (paid from 13 August 2024
// on), 200 at a time, headed by their payment dates.
class PayablesListPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::PagedListController* list READ list CONSTANT)
public:
    explicit PayablesListPageController(QObject* parent = nullptr);

    presenter::PagedListController* list() const { return m_list; }

    Q_INVOKABLE void initState() { refresh(); }
    // Pull-to-refresh and the first load: a fresh start, unless a fetch is running.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE QVariant payableAt(int row) const;

private:
    presenter::PagedListController* m_list;
};

}  // namespace velmar::dashboard
