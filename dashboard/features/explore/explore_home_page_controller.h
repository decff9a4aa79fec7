#pragma once

#include "core/features/_explore/domain/entities/explore_entity.h"
#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/state/record_list_model.h"

namespace velmar::explore {

// The shell's "Explorar": the feed sorted into its articles, shorts and videos.
class ExploreHomePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::RecordListModel* articleItems READ articleItems CONSTANT)
    Q_PROPERTY(velmar::presenter::RecordListModel* shortItems READ shortItems CONSTANT)
    Q_PROPERTY(velmar::presenter::RecordListModel* videoItems READ videoItems CONSTANT)
    // A feed has arrived once (false: the first load is still running or failed).
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The last load's failure; "" while loading and after a success.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    explicit ExploreHomePageController(QObject* parent = nullptr);

    presenter::RecordListModel* articleItems() const { return m_articles; }
    presenter::RecordListModel* shortItems() const { return m_shorts; }
    presenter::RecordListModel* videoItems() const { return m_videos; }
    bool loaded() const { return m_loaded; }
    QString errorText() const { return m_errorText; }

    // The first load, pull to refresh and "Tentar novamente".
    Q_INVOKABLE void callApi();
    // Opens the item of a row of "article", "short" or "video" while the row still holds it.
    Q_INVOKABLE void open(const QString& kind, int row, const QString& id);

    // The route of an item's page: the text null stands in for a missing id.
    static QString routeOf(const ExploreEntity& item);

signals:
    void changed();

private:
    QCoro::Task<void> load(presenter::RequestGuard guard);
    presenter::RecordListModel* listOf(const QString& kind) const;

    presenter::RecordListModel* m_articles;
    presenter::RecordListModel* m_shorts;
    presenter::RecordListModel* m_videos;
    bool m_loaded = false;
    QString m_errorText;
};

}  // namespace velmar::explore
