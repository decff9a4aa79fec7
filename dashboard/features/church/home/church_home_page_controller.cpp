/*
 * Reads the favourites stored for the current church, resolves each key to a destination with its
 * route and page, and publishes the list to the home frame. The selected index counts from 1 into
 * that list, with 0 for "Inicio", so a new list can move the chosen feature to another index. load
 * finds the feature again by key and orders its signals around that move. After the first read,
 * load also runs whenever the router's stack changes and this page is on top.
 */
#include "dashboard/features/church/home/church_home_page_controller.h"

#include "dashboard/features/church/home/church_home_rules.h"

#include "dashboard/services/favorites_service.h"
#include "dashboard/settings/routers/route_table.h"
#include "dashboard/settings/routers/router.h"

namespace velmar::church_home {

ChurchHomePageController::ChurchHomePageController(QObject* parent)
    : PageController(parent), m_ownRoute(QStringLiteral("ChurchHomePage")) {
    // Back on its own route (a page pushed over it closed): the favourites may have changed there.
    connect(routers::Router::instance(), &routers::Router::stackChanged, this, [this] {
        // m_ready keeps stack changes from loading before the first load has finished, and onTop
        // skips those that leave another page above this one.
        if (m_ready && m_ownRoute.onTop()) load();
    });
}

// An unchanged index emits nothing, so a view that writes the value back does not start a loop.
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
            // Stays empty when the read throws, and the steps below then publish an empty list.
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
                // Unknown keys are dropped, so indexes count the resolved entries and not the
                // stored keys.
                if (!destination) continue;
                const QString route = churchPath(destination->route);
                // A route without a match keeps its entry, but with an empty page address and no
                // inputs.
                const routers::RouteMatch match = routers::matchRoute(route);
                out.append(QVariantMap{{QStringLiteral("key"), destination->key},
                                       {QStringLiteral("label"), destination->label},
                                       {QStringLiteral("icon"), destination->icon},
                                       {QStringLiteral("route"), route},
                                       {QStringLiteral("pageUrl"), match.route ? match.route->pageUrl() : QString()},
                                       {QStringLiteral("inputs"), match.route ? routers::pageInputs(*match.route, match.params, {}, {})
                                                                              : QVariantMap()}});
            }
            // Index 0 and any index past the end give an empty key, which stands for "Inicio".
            const auto keyAt = [](const QVariantList& list, int index) {
                return index > 0 && index <= list.size() ? list.at(index - 1).toMap().value(QStringLiteral("key")).toString() : QString();
            };
            const auto keysOf = [](const QVariantList& list) {
                QStringList keys;
                for (const QVariant& f : list) keys.append(f.toMap().value(QStringLiteral("key")).toString());
                return keys;
            };
            // Without the m_ready test a first read with no favourites would equal the initial
            // empty list, and ready would never be announced.
            if (m_ready && keysOf(out) == keysOf(m_favorites)) co_return;  // the built pages stay
            // Must run before m_favorites is replaced, since the index refers to the old list.
            // With people, donations and files pinned and index 2 chosen, unpinning people puts
            // donations at position 0: the index goes from 2 to 0, the list changes, then the
            // index becomes 1.
            const QString chosen = keyAt(m_favorites, m_selected);
            const int kept = chosen.isEmpty() ? -1 : int(keysOf(out).indexOf(chosen));
            // Through "Inicio", so the scaffold never holds an index past the new list.
            if (kept + 1 != m_selected) setSelectedIndex(0);
            m_favorites = out;
            // Set before the signal because ready and homeOnly are re-read on favoritesChanged
            // too.
            m_ready = true;
            emit favoritesChanged();
            setSelectedIndex(kept < 0 ? 0 : kept + 1);
        },
        options);
}

}  // namespace velmar::church_home

#include "moc_church_home_page_controller.cpp"
