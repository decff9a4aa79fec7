/*
 * Lists, finds, creates, edits and removes news items, each call making one request through a
 * factory and apis::run. The list and the lookup send a Json query, remove a bare id, and the two
 * writes a body.
 */
#include "core/features/apis/news_api.h"

#include "core/features/news/data/repositories/news_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

QCoro::Task<ListResponse<News>> NewsApi::listByChurchDashboard(QString id, qint64 skip, std::optional<bool> visibility) {
    // The limit is a fixed 30, so skip moves 0, 30, 60.
    return apis::run(makeRemoteListNewsByChurchDashboard(
        Json{{"id", write(id)}, {"skip", skip}, {"limit", 30}, {"visibility", write(visibility)}}));
}

QCoro::Task<News> NewsApi::findById(QString id) { return apis::run(makeRemoteFindNews(Json{{"id", write(id)}})); }

QCoro::Task<News> NewsApi::insert(NewNews n) {
    // visibility is false in NewNews unless the caller sets it, so an untouched flag creates a
    // draft.
    const Json body{{"church", write(n.church)},     {"title", write(n.title)}, {"subtitle", write(n.subtitle)},
                    {"content", write(n.content)},   {"image", write(n.image)}, {"visibility", n.visibility}};
    return apis::run(makeRemoteInsertNews(), body);
}

QCoro::Task<News> NewsApi::update(News news) { return apis::run(makeRemoteUpdateNews(), news.toMap()); }

QCoro::Task<bool> NewsApi::remove(QString id) { return apis::run(makeRemoteDeleteNews(id)); }

}  // namespace velmar
