/*
 * Lists, creates, changes and deletes a church's podcasts through remote use cases run by
 * apis::run. Insert and update send the same four form values, keyed by church for a new podcast
 * and by id for an existing one, so both bodies must change together.
 */
#include "core/features/apis/podcast_api.h"

#include "core/features/media/data/repositories/media_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

// The visibility has no default here, so a caller who wants public and private podcasts alike
// passes std::nullopt explicitly.
QCoro::Task<ListResponse<Podcast>> PodcastApi::listByChurchDashboard(QString id, qint64 skip, std::optional<bool> visibility) {
    return apis::run(makeRemoteListPodcastByChurchDashboard(
        Json{{"id", write(id)}, {"skip", skip}, {"limit", 30}, {"visibility", write(visibility)}}));
}

QCoro::Task<Podcast> PodcastApi::insert(QString church, PodcastFields f) {
    const Json body{{"church", write(church)},             {"title", write(f.title)},
                    {"description", write(f.description)}, {"cover", write(f.cover)},
                    {"visibility", f.visibility}};
    return apis::run(makeRemoteInsertPodcast(), body);
}

QCoro::Task<Podcast> PodcastApi::update(QString id, PodcastFields f) {
    const Json body{{"id", write(id)},                     {"title", write(f.title)},
                    {"description", write(f.description)}, {"cover", write(f.cover)},
                    {"visibility", f.visibility}};
    return apis::run(makeRemoteUpdatePodcast(), body);
}

QCoro::Task<bool> PodcastApi::remove(QString id) { return apis::run(makeRemoteDeletePodcast(id)); }

}  // namespace velmar
