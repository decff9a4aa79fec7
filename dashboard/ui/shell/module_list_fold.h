#pragma once

#include "core/shared/presenter/state/record_list_page.h"
#include "core/shared/presenter/state/module_list_controller.h"
#include "core/shared/configs/globals.h"

#include <QPointer>

namespace velmar::dashboard {

// "/igreja/<current church id>" + tail; "" when no church is open.
inline QString churchAreaLocation(const QString& tail) {
    const QString id = presenter::RecordListPage::churchId();
    return id.isEmpty() ? QString() : QStringLiteral("/igreja/") + id + tail;
}

// Opens a details route from a module list and folds back what it closes with: a Record
// replaces its row (or, from a "new" page, joins the list), `true` removes the opened record,
// anything else changes nothing. openedId: the opened record's id, none for a "new" page.
template <typename Record>
void openAndFoldBack(presenter::PageController* page, presenter::ModuleListController* list, QString location,
                     QVariant record, QVariant openedId) {
    if (location.isEmpty()) return;
    QPointer<presenter::ModuleListController> target(list);
    page->run(
        [target, location, record, openedId]() -> QCoro::Task<void> {
            auto pushing = navigatorKey()->pushForResult(location, record);
            const QVariant result = co_await std::move(pushing);
            if (!target) co_return;
            if (result.metaType() == QMetaType::fromType<Record>())
                target->foldBack(presenter::listRecord(result.value<Record>()), openedId);
            else if (result.typeId() == QMetaType::Bool)
                target->foldBack(result, openedId);
        },
        presenter::PageController::RunOptions{.setsBusy = false});
}

}  // namespace velmar::dashboard
