/*
 * Loads the launched roadmap items for the home's strip and turns them into maps for QML. A load
 * replaces the stored records only after it succeeds, and loadFinished follows whether the request
 * succeeded or threw a standard exception.
 */
#include "dashboard/features/home/recent_features_cards_state.h"

#include "core/shared/utils/json_readers.h"

#include "core/features/apis/api.h"
#include "core/features/apis/roadmap_api.h"

#include <QLoggingCategory>

namespace velmar::home {

Q_LOGGING_CATEGORY(lcLaunches, "velmar.home.launches")

QList<RoadmapEntity> recentLaunches(const QList<RoadmapEntity>& items) {
    QList<RoadmapEntity> out;
    // Each item is checked again even though the request already asks for "launched". The limit is
    // tested after appending, so with twelve launched items the first ten are kept.
    for (const RoadmapEntity& item : items) {
        if (!item.launched()) continue;
        out.append(item);
        if (out.size() == RecentFeaturesCardsState::kShown) break;
    }
    return out;
}

RecentFeaturesCardsState::RecentFeaturesCardsState(QObject* parent) : PageController(parent) {}

QVariantList RecentFeaturesCardsState::items() const {
    QVariantList out;
    for (const RoadmapEntity& item : m_items) {
        QVariantMap map = json::toVariant(item.toMap()).toMap();
        // The joined line exists only in the map for QML; records() returns the items without it.
        map.insert(QStringLiteral("modulesLine"), item.modules.join(QStringLiteral(" • ")));
        out.append(map);
    }
    return out;
}

void RecentFeaturesCardsState::loadRecentFeatures() {
    run([this](presenter::RequestGuard guard) { return load(guard); },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false, .lane = 0});
}

QCoro::Task<void> RecentFeaturesCardsState::load(presenter::RequestGuard guard) {
    QList<RoadmapEntity> launched;
    bool ok = true;
    try {
        auto call = Api::roadmap().list(QStringLiteral("launched"));
        const ListResponse<RoadmapEntity> page = co_await guard(std::move(call));
        launched = recentLaunches(page.items);
    } catch (const std::exception& e) {
        // The strip is an extra: a failure leaves it out and shows nothing.
        qCInfo(lcLaunches) << "recent launches not loaded:" << e.what();
        ok = false;
    }
    // An empty reply is still a success and clears the strip, whereas a failure keeps the items
    // from an earlier load.
    if (ok) {
        m_items = launched;
        emit itemsChanged();
    }
    emit loadFinished();
}

}  // namespace velmar::home

#include "moc_recent_features_cards_state.cpp"
