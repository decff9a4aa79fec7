/*
 * Loads the modules the church has not installed and keeps two lists: m_all as the service sent
 * them, and m_shown, the part that passes the search and fills the model. Search changes and
 * installations update these lists locally, without another request. The favourite pin is read and
 * toggled by separate tasks beside the list. When a module's page returns an installed record, the
 * module leaves both lists, is remembered for viewInstalled, and the installed signal goes out.
 */
#include "dashboard/features/manager-app/manager_apps_home_page_state.h"

#include "core/features/apis/api.h"
#include "core/features/apis/module_church_api.h"
#include "core/features/module/presenter/module_actions.h"
#include "core/features/moduleChurch/domain/entities/module_church.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/church/home/church_home_rules.h"
#include "dashboard/services/favorites_service.h"
#include "dashboard/features/manager-app/manager_app_rules.h"
#include "core/shared/configs/globals.h"

namespace velmar::manager_app {

ManagerAppsHomePageState::ManagerAppsHomePageState(QObject* parent) : PageController(parent) {
    m_list = new presenter::PagedListController(
        kPageSize,
        [this](presenter::PageRequest) -> QCoro::Task<presenter::PageResult> {
            // The list runs this fetch, not `run`: the guard is only asked, never awaited through.
            const presenter::RequestGuard guard(this);
            auto listing = Api::moduleChurch().notInstalled(ChurchSMStore::instance()->currentId());
            QList<Module> modules = co_await std::move(listing);
            // The page may be gone by the time the answer arrives, so this check has to come
            // before any member is touched.
            if (!guard.alive()) co_return presenter::PageResult{};
            // One request of at most 60: the service's list is the whole store.
            m_all = std::move(modules);
            // Needs m_all to be set, since without it the filter would clear m_shown. It also
            // applies any text typed while the list was loading.
            filterModules();
            emit loadedChanged();
            // Returns the filtered list, not m_all, so a reload keeps the current search.
            co_return presenter::PageResult::of(m_shown, {}, 1);
        },
        this);
    m_list->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
}

QString ManagerAppsHomePageState::installedLocation() const {
    return church_home::churchPath(QStringLiteral("/igreja/:churchId/manager/apps/installed"));
}

void ManagerAppsHomePageState::initState() {
    loadFavoriteStatus();
    callApi();
}

void ManagerAppsHomePageState::callApi() { m_list->restart(); }

void ManagerAppsHomePageState::loadFavoriteStatus() {
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = services::FavoritesService::isFavorite(services::FavoritesService::currentChurchKey(), QString::fromLatin1(kFeatureId));
        m_pinned = co_await guard(std::move(pending));
        // The read has lane 1 to itself, which lets toggleFavorite cancel it without touching
        // other requests.
        emit pinnedChanged();
    }, RunOptions{.presentation = Presentation::Silent, .setsBusy = false, .lane = 1});
}

void ManagerAppsHomePageState::toggleFavorite() {
    beginRequest(1);  // a read still on its way no longer applies
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = services::FavoritesService::toggleFavorite(services::FavoritesService::currentChurchKey(), QString::fromLatin1(kFeatureId));
        co_await guard(std::move(pending));
        // Flipped only once the service has answered; if the call fails, the pin stays as it was.
        m_pinned = !m_pinned;
        emit pinnedChanged();
    }, RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

void ManagerAppsHomePageState::setSearchText(const QString& text) {
    if (m_searchText == text) return;
    m_searchText = text;
    emit searchTextChanged();
    filterModules();
    // Before the list arrives only the text is stored, and the fetch filters by it later.
    if (m_all) m_list->model()->setRecords(presenter::toVariantList(m_shown));
}

void ManagerAppsHomePageState::filterModules() {
    if (!m_all) {
        m_shown.clear();
        return;
    }
    // Text made of spaces alone passes this check but yields no terms, so it shows every module
    // too.
    if (m_searchText.isEmpty()) {
        m_shown = *m_all;
        return;
    }
    const QStringList terms = searchTerms(m_searchText);
    m_shown.clear();
    // Filters from m_all each time, so shortening the search brings modules back, and the
    // service's order is kept.
    for (const Module& module : *m_all)
        if (moduleMatches(module, terms)) m_shown.append(module);
}

void ManagerAppsHomePageState::openModule(int row, const QString& id) {
    const std::optional<Module> module = m_list->model()->recordAt<Module>(row, id);
    if (!module || !module->id) return;
    const QString location = church_home::churchPath(QStringLiteral("/igreja/:churchId/manager/apps/")) +
                             QString::fromLatin1(QUrl::toPercentEncoding(*module->id));
    run([this, location, module](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = navigatorKey()->pushForResult(location, QVariant::fromValue(*module));
        const QVariant result = co_await guard(std::move(pending));
        // Covers a page closed without installing: nothing is removed or announced.
        if (result.metaType() != QMetaType::fromType<ModuleChurch>()) co_return;
        // Remembered before the signal, so a handler can call viewInstalled straight away.
        m_lastInstalled = module;
        applyInstalled(*module->id);
        emit installed(module->title);
    }, RunOptions{.setsBusy = false});
}

void ManagerAppsHomePageState::applyInstalled(const QString& moduleId) {
    const auto sameId = [&moduleId](const Module& m) { return m.id == moduleId; };
    // Removing it from m_shown alone would not last: the next search change rebuilds that list
    // from m_all. A module without an id never equals moduleId and stays.
    if (m_all) m_all->removeIf(sameId);
    m_shown.removeIf(sameId);
    m_list->model()->setRecords(presenter::toVariantList(m_shown));
}

void ManagerAppsHomePageState::viewInstalled() {
    if (!m_lastInstalled) return;
    const Module module = *m_lastInstalled;
    run([module]() -> QCoro::Task<void> {
        auto opening = modules::onPressed(module);
        co_await std::move(opening);
    }, RunOptions{.presentation = Presentation::Toast, .setsBusy = false});
}

QString ManagerAppsHomePageState::dotColor(const QVariant& availability) {
    // A null or invalid value counts as no availability, which gives "red".
    return availabilityDotColor(availability.isNull() || !availability.isValid() ? std::nullopt
                                                                                 : std::optional<QString>(availability.toString()));
}

void ManagerAppsHomePageState::leave() {
    const auto& church = ChurchSMStore::instance()->current();
    const QVariant record = church ? QVariant::fromValue(*church) : QVariant();
    const QString home = church_home::churchPath(QStringLiteral("/igreja/:churchId"));
    NavigatorKey* navigator = navigatorKey();
    // The pop uncovers the page beneath the store, and the replace swaps that page for the new
    // home. In the reverse order the store would be replaced and the new home popped. The record,
    // location and navigator are taken beforehand, so nothing after the pop reads from this page.
    navigator->pop();
    navigator->replace(home, record);
}

}  // namespace velmar::manager_app

#include "moc_manager_apps_home_page_state.cpp"
