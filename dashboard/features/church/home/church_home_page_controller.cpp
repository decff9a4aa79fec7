#include "dashboard/features/church/home/church_home_page_controller.h"

#include "dashboard/features/church/home/church_home_rules.h"

#include "dashboard/services/favorites_service.h"
#include "dashboard/settings/routers/route_table.h"

namespace velmar::church_home {

void ChurchHomePageController::setSelectedIndex(int index) {
    if (index == m_selected) return;
    m_selected = index;
    emit selectedIndexChanged();
}

void ChurchHomePageController::load() {
    const QString church = services::FavoritesService::currentChurchKey();
    RunOptions options;
    options.presentation = Presentation::Silent;
    options.setsBusy = false;
    options.lane = 0;
    run(
        [this, church](presenter::RequestGuard guard) -> QCoro::Task<void> {
            QStringList keys;
            try {
                auto read = services::FavoritesService::getFavorites(church);
                keys = co_await guard(std::move(read));
            } catch (const std::exception&) {
                // Nothing readable: no favourites.
            }
            QVariantList out;
            for (const QString& key : keys) {
                const auto destination = favoriteDestination(key);
                if (!destination) continue;
                const QString route = churchPath(destination->route);
                const routers::RouteMatch match = routers::matchRoute(route);
                out.append(QVariantMap{{QStringLiteral("key"), destination->key},
                                       {QStringLiteral("label"), destination->label},
                                       {QStringLiteral("icon"), destination->icon},
                                       {QStringLiteral("route"), route},
                                       {QStringLiteral("pageUrl"), match.route ? match.route->pageUrl() : QString()},
                                       {QStringLiteral("inputs"), match.route ? routers::pageInputs(*match.route, match.params, {}, {})
                                                                              : QVariantMap()}});
            }
            m_favorites = out;
            m_ready = true;
            emit favoritesChanged();
        },
        options);
}

}  // namespace velmar::church_home

#include "moc_church_home_page_controller.cpp"
