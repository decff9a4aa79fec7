#include "dashboard/features/church/admin/remove_church_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/configs/globals.h"

#include <stdexcept>

namespace velmar::church {

void RemoveChurchPageController::removeChurch() {
    const std::optional<Church>& current = ChurchSMStore::instance()->current();
    const QString id = current ? current->id : QString();
    // The church is gone once the service says so: the toast shows even when the page is not.
    run([id](presenter::RequestGuard guard) -> QCoro::Task<void> {
        if (id.isEmpty()) throw std::runtime_error("Nenhuma igreja aberta para remover.");
        // A "no" from the service fails here, so the church is never reported as removed.
        auto removing = Api::church().remove(id);
        co_await std::move(removing);
        presenter::UiFeedback::instance()->removeAll();
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Igreja excluída com sucesso"));
        if (guard.alive()) navigatorKey()->replaceAll(QStringLiteral("/"));
    }, RunOptions{.overlay = true});
}

}  // namespace velmar::church

#include "moc_remove_church_page_controller.cpp"
