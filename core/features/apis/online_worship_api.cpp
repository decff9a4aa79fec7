/*
 * Builds the JSON request for each call on online worship services and returns the task that
 * apis::run makes from it. Reads put their parameters into the use-case factory, while insert and
 * update pass a body as the second argument of run. Delete gives the factory the bare id.
 */
#include "core/features/apis/online_worship_api.h"

#include "core/features/media/data/repositories/media_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

QCoro::Task<ListResponse<OnlineWorship>> OnlineWorshipApi::list(QString id, qint64 skip, std::optional<bool> visibility) {
    return apis::run(makeRemoteListOnlineWorshipsDashboard(
        Json{{"skip", skip}, {"limit", 30}, {"id", write(id)}, {"visibility", write(visibility)}}));
}

QCoro::Task<OnlineWorship> OnlineWorshipApi::findById(QString id) { return apis::run(makeRemoteFindOnlineWorship(Json{{"id", write(id)}})); }

QCoro::Task<OnlineWorship> OnlineWorshipApi::insert(NewOnlineBroadcast r) {
    // A new record has no id to send; update sends the record's own toMap() instead.
    const Json body{{"title", write(r.title)}, {"description", write(r.description)}, {"cover", write(r.cover)},
                    {"link", write(r.link)},   {"church", write(r.church)},           {"visibility", r.visibility}};
    return apis::run(makeRemoteInsertOnlineWorship(), body);
}

QCoro::Task<OnlineWorship> OnlineWorshipApi::update(OnlineWorship record) { return apis::run(makeRemoteUpdateOnlineWorship(), record.toMap()); }

QCoro::Task<bool> OnlineWorshipApi::remove(QString id) { return apis::run(makeRemoteDeleteOnlineWorship(id)); }

}  // namespace velmar
