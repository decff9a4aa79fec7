/*
 * Lists, creates and changes a church's playlists by building a JSON body and returning the task
 * of apis::run. Insert and update write the same form values and differ in the keys that place the
 * record: church and channel for a new playlist, the id for an existing one. A field added to
 * PlaylistFields has to be written in both bodies.
 */
#include "core/features/apis/playlist_api.h"

#include "core/features/media/data/repositories/media_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

QCoro::Task<ListResponse<Playlist>> PlaylistApi::listByChurchDashboard(QString id, qint64 skip,
                                                                       std::optional<QString> channelId,
                                                                       std::optional<bool> visibility) {
    // An unset channel or visibility still travels, as null, which widens the list instead of
    // narrowing it.
    return apis::run(makeRemoteListPlaylistByChurchDashboard(Json{{"id", write(id)},
                                                                  {"channel", write(channelId)},
                                                                  {"skip", skip},
                                                                  {"limit", 30},
                                                                  {"visibility", write(visibility)}}));
}

QCoro::Task<Playlist> PlaylistApi::insert(QString church, QString channel, PlaylistFields f) {
    const Json body{{"church", write(church)},   {"channel", write(channel)},
                    {"title", write(f.title)},   {"description", write(f.description)},
                    {"cover", write(f.cover)},   {"visibility", f.visibility},
                    {"sermon", write(f.sermon)}};
    return apis::run(makeRemoteInsertPlaylist(), body);
}

QCoro::Task<Playlist> PlaylistApi::update(QString id, PlaylistFields f) {
    // Carries the sermon ids as the form holds them, not a difference from the saved list.
    const Json body{{"id", write(id)},         {"title", write(f.title)},     {"description", write(f.description)},
                    {"cover", write(f.cover)}, {"visibility", f.visibility}, {"sermon", write(f.sermon)}};
    return apis::run(makeRemoteUpdatePlaylist(), body);
}

}  // namespace velmar
