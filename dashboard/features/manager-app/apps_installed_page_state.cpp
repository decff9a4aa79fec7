/*
 * Loads the church's installed modules in a single request through a child list controller, and
 * keeps the rows current as their settings pages close. callApi starts or repeats the load, the
 * first loaded page sets the loaded flag, and openRow waits for a settings page and applies its
 * result to the model without another request.
 */
#include "dashboard/features/manager-app/apps_installed_page_state.h"

#include "core/features/apis/api.h"
#include "core/features/apis/module_church_api.h"
#include "core/features/moduleChurch/domain/entities/module_church.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/church/home/church_home_rules.h"
#include "core/shared/configs/globals.h"

namespace velmar::manager_app {

AppsInstalledPageState::AppsInstalledPageState(QObject* parent) : PageController(parent) {
    m_list = new presenter::PagedListController(
        kPageSize,
        [](presenter::PageRequest) -> QCoro::Task<presenter::PageResult> {
            auto listing = Api::moduleChurch().installed(ChurchSMStore::instance()->currentId());
            const QList<ModuleChurch> records = co_await std::move(listing);
            // One request of at most 60: nothing more to ask for.
            co_return presenter::PageResult::of(records, {}, 1);
        },
        this);
    m_list->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    // Only the first load flips the flag. Nothing sets it back to false, so a later callApi does
    // not bring the placeholder back.
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] {
        if (m_loaded) return;
        m_loaded = true;
        emit loadedChanged();
    });
}

void AppsInstalledPageState::callApi() { m_list->restart(); }

void AppsInstalledPageState::openRow(int row, const QString& id) {
    const std::optional<ModuleChurch> record = m_list->model()->recordAt<ModuleChurch>(row, id);
    if (!record) return;
    // The id is percent-encoded to stay a single path segment: "a/b" becomes "a%2Fb".
    const QString location = church_home::churchPath(QStringLiteral("/igreja/:churchId/manager/apps/")) +
                             QString::fromLatin1(QUrl::toPercentEncoding(id)) + QStringLiteral("/edit");
    // Captured by value because the task continues after openRow has returned, when the id
    // reference may no longer be valid.
    run([this, location, record, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = navigatorKey()->pushForResult(location, QVariant::fromValue(*record));
        const QVariant result = co_await guard(std::move(pending));
        presenter::RecordListModel* model = m_list->model();
        // The type of the result decides: a record replaces its row, `true` removes the opened
        // one. A page closed without a result matches neither branch and leaves the rows alone.
        if (result.metaType() == QMetaType::fromType<ModuleChurch>()) {
            model->replaceById(presenter::listRecord(result.value<ModuleChurch>()));
        } else if (result.metaType() == QMetaType::fromType<bool>() && result.toBool()) {
            model->removeById(id);
        }
    }, RunOptions{.setsBusy = false});
}

}  // namespace velmar::manager_app

#include "moc_apps_installed_page_state.cpp"
