/*
 * Holds the one module handed over by the navigation and derives everything the page shows from
 * it: the map, the badge and whether it can be installed. install sends the church and module ids
 * to the service and closes the page with the installed record, which the store page waits for.
 */
#include "dashboard/features/manager-app/app_detail_page_state.h"

#include "core/features/apis/api.h"
#include "core/features/apis/module_church_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/manager-app/manager_app_rules.h"
#include "core/shared/configs/globals.h"

#include <stdexcept>

namespace velmar::manager_app {

void AppDetailPageState::setRecord(const QVariant& record) {
    m_record = record;
    // The type must match exactly; a value of another type clears the module, so the map turns
    // empty and installable turns false.
    m_module = record.metaType() == QMetaType::fromType<Module>() ? std::optional<Module>(record.value<Module>())
                                                                  : std::nullopt;
    emit moduleChanged();
}

QVariantMap AppDetailPageState::moduleMap() const {
    return m_module ? json::toVariant(m_module->toMap()).toMap() : QVariantMap();
}

bool AppDetailPageState::installable() const { return m_module && m_module->availability == QStringLiteral("available"); }

QVariantMap AppDetailPageState::badge() const {
    // Without a module the badge is built from no availability: an empty label on a red box.
    return availabilityBadge(m_module ? m_module->availability : std::nullopt);
}

void AppDetailPageState::install() {
    if (!m_module || !installable()) return;
    const QString moduleId = m_module->id.value_or(QString());
    const QString churchId = ChurchSMStore::instance()->currentId();
    run([churchId, moduleId](presenter::RequestGuard guard) -> QCoro::Task<void> {
        // Thrown inside the task, so a missing id reaches run as an exception, just as a failed
        // request does.
        if (churchId.isEmpty() || moduleId.isEmpty()) throw std::runtime_error("Não foi possível identificar o aplicativo.");
        auto installing = Api::moduleChurch().install(churchId, moduleId);
        const ModuleChurch installed = co_await guard(std::move(installing));
        presenter::UiFeedback::instance()->removeAll();
        // The store page checks for exactly this type; any other result counts there as closed
        // without installing.
        navigatorKey()->popWithResult(QVariant::fromValue(installed));
    }, RunOptions{.overlay = true});
}

}  // namespace velmar::manager_app

#include "moc_app_detail_page_state.cpp"
