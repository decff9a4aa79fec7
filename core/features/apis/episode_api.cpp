/*
 * Maps a podcast's episode list, saves and removals to JSON and runs them as remote use cases.
 * Insert and update build separate bodies from the same EpisodeFields, so a new form field has to
 * be added to both.
 */
#include "core/features/apis/episode_api.h"

#include "core/features/media/data/repositories/media_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

QCoro::Task<ListResponse<Episode>> EpisodeApi::listByPodcastDashboard(QString church, QString podcast, qint64 skip,
                                                                      std::optional<bool> visibility) {
    // The church and the podcast go together, and the page size is fixed at 30, so the caller
    // pages by raising skip in steps of 30.
    return apis::run(makeRemoteListEpisodeByChurchDashboard(Json{{"church", write(church)},
                                                                 {"podcast", write(podcast)},
                                                                 {"skip", skip},
                                                                 {"limit", 30},
                                                                 {"visibility", write(visibility)}}));
}

QCoro::Task<Episode> EpisodeApi::insert(QString church, QString podcast, EpisodeFields f) {
    const Json body{{"podcast", write(podcast)},         {"church", write(church)},
                    {"title", write(f.title)},           {"description", write(f.description)},
                    {"audioFile", write(f.audioFile)},   {"videoFile", write(f.videoFile)},
                    {"releaseDate", write(f.releaseDate)}, {"duration", f.duration},
                    {"visibility", f.visibility}};
    return apis::run(makeRemoteInsertEpisode(), body);
}

// Sends every form field, changed or not: fields holding only a title would go out with
// description "", duration 0 and visibility true. Fill them all from the episode being edited. The
// body names neither podcast nor church, so this call cannot carry a move to another one.
QCoro::Task<Episode> EpisodeApi::update(QString id, EpisodeFields f) {
    const Json body{{"id", write(id)},
                    {"title", write(f.title)},
                    {"description", write(f.description)},
                    {"audioFile", write(f.audioFile)},
                    {"videoFile", write(f.videoFile)},
                    {"releaseDate", write(f.releaseDate)},
                    {"duration", f.duration},
                    {"visibility", f.visibility}};
    return apis::run(makeRemoteUpdateEpisode(), body);
}

QCoro::Task<bool> EpisodeApi::remove(QString id) { return apis::run(makeRemoteDeleteEpisode(id)); }

}  // namespace velmar
