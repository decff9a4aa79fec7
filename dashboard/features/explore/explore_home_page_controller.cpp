/*
 * Loads the explore feed in one request and splits it by type into three list models. callApi
 * starts load, which fills the models only after the response has arrived, so a failed request
 * leaves the previous rows in place and reports through m_errorText. open goes the other way, from
 * a tapped row back to its record and on to that record's page.
 */
#include "dashboard/features/explore/explore_home_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/explore_entity_api.h"
#include "core/shared/configs/globals.h"

namespace velmar::explore {

namespace detail_explore_home {
presenter::RecordListModel* makeFeedList(QObject* parent) {
    // The parent owns the list and deletes it along with itself, so callers must not delete it.
    auto* list = new presenter::RecordListModel(parent);
    list->setRoleKeys({QStringLiteral("title"), QStringLiteral("cover"), QStringLiteral("type"), QStringLiteral("content"),
                       QStringLiteral("duration"), QStringLiteral("id"), QStringLiteral("owner"),
                       QStringLiteral("createdAt"), QStringLiteral("updatedAt")});
    return list;
}
}  // namespace detail_explore_home

ExploreHomePageController::ExploreHomePageController(QObject* parent)
    : PageController(parent),
      m_articles(detail_explore_home::makeFeedList(this)),
      m_shorts(detail_explore_home::makeFeedList(this)),
      m_videos(detail_explore_home::makeFeedList(this)) {}

void ExploreHomePageController::callApi() {
    // The old message goes before the request starts, so a retry does not show it while it runs.
    m_errorText.clear();
    emit changed();
    run([this](presenter::RequestGuard guard) { return load(guard); },
        RunOptions{.presentation = Presentation::Silent, .onError = [this](const QString& message) {
                       m_errorText = message;
                       emit changed();
                   },
                   .lane = 0});
}

QCoro::Task<void> ExploreHomePageController::load(presenter::RequestGuard guard) {
    auto call = Api::explore().list();
    const ListResponse<ExploreEntity> feed = co_await guard(std::move(call));
    // Sorting into local lists first keeps the feed's order within each type and lets each model
    // be replaced in one call.
    QList<ExploreEntity> articles, shorts, videos;
    for (const ExploreEntity& item : feed.items) {
        // Exact and case-sensitive: any other type is shown nowhere.
        if (item.type == QLatin1String("article")) articles << item;
        else if (item.type == QLatin1String("short")) shorts << item;
        else if (item.type == QLatin1String("video")) videos << item;
    }
    m_articles->setRecords(presenter::toVariantList(articles));
    m_shorts->setRecords(presenter::toVariantList(shorts));
    m_videos->setRecords(presenter::toVariantList(videos));
    // Reached only after a response; a later failed call does not take it back.
    m_loaded = true;
    m_errorText.clear();
    emit changed();
}

presenter::RecordListModel* ExploreHomePageController::listOf(const QString& kind) const {
    if (kind == QLatin1String("article")) return m_articles;
    if (kind == QLatin1String("short")) return m_shorts;
    if (kind == QLatin1String("video")) return m_videos;
    return nullptr;
}

QString ExploreHomePageController::routeOf(const ExploreEntity& item) {
    // An article with id "42" gives "/app/explore/article/42"; a record without an id gets "null"
    // as the last part.
    return QStringLiteral("/app/explore/") + item.type + QLatin1Char('/') + item.id.value_or(QStringLiteral("null"));
}

void ExploreHomePageController::open(const QString& kind, int row, const QString& id) {
    presenter::RecordListModel* list = listOf(kind);
    if (!list) return;
    const QVariant record = list->recordAt(row);
    // A variant that holds no ExploreEntity ends the tap here, without navigation.
    if (!record.canConvert<ExploreEntity>()) return;
    const ExploreEntity item = record.value<ExploreEntity>();
    if (item.id.value_or(QString()) != id) return;  // the row changed under the tap
    navigatorKey()->push(routeOf(item), QVariant::fromValue(item));
}

}  // namespace velmar::explore

#include "moc_explore_home_page_controller.cpp"
