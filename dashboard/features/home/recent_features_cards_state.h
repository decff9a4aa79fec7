#pragma once

#include "core/features/roadmap/domain/entities/roadmap_entity.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::home {

// The launched items of a roadmap reply, in its order, at most ten.
QList<RoadmapEntity> recentLaunches(const QList<RoadmapEntity>& items);

// The home's strip of recent launches; it loads itself once and stays empty on any failure.
class RecentFeaturesCardsState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // Roadmap item maps with "modulesLine" (the modules joined with " • "); empty while absent.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)

public:
    static constexpr int kShown = 10;

    explicit RecentFeaturesCardsState(QObject* parent = nullptr);

    QVariantList items() const;
    const QList<RoadmapEntity>& records() const { return m_items; }

    Q_INVOKABLE void loadRecentFeatures();

signals:
    void itemsChanged();
    // The load ended (applied or dropped); for tests.
    void loadFinished();

private:
    QCoro::Task<void> load(presenter::RequestGuard guard);
    QList<RoadmapEntity> m_items;
};

}  // namespace velmar::home
