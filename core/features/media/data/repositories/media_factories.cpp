/*
 * Sets up the requests of the media modules: each factory fixes a verb and a path and picks the
 * use case type that decides whether the reply is read as a page or as a single record. Reads
 * forward the caller's map untouched, deletes wrap an id, and inserts and updates get their record
 * later. The factories keep no state and do not depend on each other, so they can be called in any
 * order.
 */
#include "core/features/media/data/repositories/media_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

// Despite the name, no church is added here; whatever should narrow the list has to be in params
// already.
RemoteListPodcast makeRemoteListPodcastByChurchDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListPodcast>(apis::kGet, "podcast/v1/dashboard-list", params);
}
// Insert and update both return RemoteRecord<Podcast>, so the verb and the path are all that
// separates them. Check both strings when copying such a pair for a new module.
RemoteInsertPodcast makeRemoteInsertPodcast() { return apis::makeUseCase<RemoteInsertPodcast>(apis::kPost, "podcast/v1/insert"); }
RemoteUpdatePodcast makeRemoteUpdatePodcast() { return apis::makeUseCase<RemoteUpdatePodcast>(apis::kPut, "podcast/v1/update"); }
RemoteDelete makeRemoteDeletePodcast(const QString& id) {
    // Builds a one-member object, so id "p1" is passed as {"id": "p1"}. An empty id is not refused
    // here.
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "podcast/v1/delete", Json{{"id", json::write(id)}});
}
RemoteListEpisode makeRemoteListEpisodeByChurchDashboard(const Json& params) {
    // Episodes have a list of their own and are not fetched through the podcast factories; to list
    // those of one podcast, the caller must say so in params.
    return apis::makeUseCase<RemoteListEpisode>(apis::kGet, "episode/v1/dashboard-list", params);
}
RemoteInsertEpisode makeRemoteInsertEpisode() { return apis::makeUseCase<RemoteInsertEpisode>(apis::kPost, "episode/v1/insert"); }
RemoteUpdateEpisode makeRemoteUpdateEpisode() { return apis::makeUseCase<RemoteUpdateEpisode>(apis::kPut, "episode/v1/update"); }
RemoteDelete makeRemoteDeleteEpisode(const QString& id) {
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "episode/v1/delete", Json{{"id", json::write(id)}});
}
RemoteListChannel makeRemoteListChannelByChurchDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListChannel>(apis::kGet, "channel/v1/dashboard-list", params);
}
RemoteFindChannel makeRemoteFindChannel(const Json& params) {
    // Takes a map like the lists do, but the reply is read as one Channel and not as a page, so
    // the map should single out one record.
    return apis::makeUseCase<RemoteFindChannel>(apis::kGet, "channel/v1/find", params);
}
RemoteInsertChannel makeRemoteInsertChannel() { return apis::makeUseCase<RemoteInsertChannel>(apis::kPost, "channel/v1/insert"); }
RemoteUpdateChannel makeRemoteUpdateChannel() { return apis::makeUseCase<RemoteUpdateChannel>(apis::kPut, "channel/v1/update"); }
RemoteDelete makeRemoteDeleteChannel(const QString& id) {
    // Returns the same RemoteDelete type as the other modules; a wrong path here would compile and
    // aim the delete at another module's records.
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "channel/v1/delete", Json{{"id", json::write(id)}});
}
RemoteListPlaylist makeRemoteListPlaylistByChurchDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListPlaylist>(apis::kGet, "playlist/v1/dashboard-list", params);
}
RemoteInsertPlaylist makeRemoteInsertPlaylist() { return apis::makeUseCase<RemoteInsertPlaylist>(apis::kPost, "playlist/v1/insert"); }
RemoteUpdatePlaylist makeRemoteUpdatePlaylist() { return apis::makeUseCase<RemoteUpdatePlaylist>(apis::kPut, "playlist/v1/update"); }
RemoteListSermon makeRemoteListSermonByChurchDashboard(const Json& params) {
    // A page of Sermon records; the paging values, if wanted, also travel in params, as this
    // function adds no defaults.
    return apis::makeUseCase<RemoteListSermon>(apis::kGet, "sermon/v1/dashboard-list", params);
}
RemoteInsertSermon makeRemoteInsertSermon() { return apis::makeUseCase<RemoteInsertSermon>(apis::kPost, "sermon/v1/insert"); }
RemoteUpdateSermon makeRemoteUpdateSermon() { return apis::makeUseCase<RemoteUpdateSermon>(apis::kPut, "sermon/v1/update"); }
RemoteListOnlineRadios makeRemoteListOnlineRadiosDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListOnlineRadios>(apis::kGet, "online_radio/v1/dashboard-list", params);
}
RemoteFindOnlineRadio makeRemoteFindOnlineRadio(const Json& params) {
    // The path is used exactly as written. Bringing its spelling in line with the list path above
    // would address a different endpoint.
    return apis::makeUseCase<RemoteFindOnlineRadio>(apis::kGet, "onlineRadio/v1/find", params);
}
RemoteInsertOnlineRadio makeRemoteInsertOnlineRadio() { return apis::makeUseCase<RemoteInsertOnlineRadio>(apis::kPost, "online_radio/v1/insert"); }
RemoteUpdateOnlineRadio makeRemoteUpdateOnlineRadio() { return apis::makeUseCase<RemoteUpdateOnlineRadio>(apis::kPut, "online_radio/v1/update"); }
RemoteDelete makeRemoteDeleteOnlineRadio(const QString& id) {
    // Uses the underscore spelling again, like the list, insert and update, and unlike the find.
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "online_radio/v1/delete", Json{{"id", json::write(id)}});
}
RemoteListOnlineWorships makeRemoteListOnlineWorshipsDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListOnlineWorships>(apis::kGet, "online_worship/v1/dashboard-list", params);
}
RemoteFindOnlineWorship makeRemoteFindOnlineWorship(const Json& params) {
    // Same split as for the radio: find has its own spelling, so the module name cannot be pulled
    // out into one shared constant for all five worship requests.
    return apis::makeUseCase<RemoteFindOnlineWorship>(apis::kGet, "onlineWorship/v1/find", params);
}
RemoteInsertOnlineWorship makeRemoteInsertOnlineWorship() { return apis::makeUseCase<RemoteInsertOnlineWorship>(apis::kPost, "online_worship/v1/insert"); }
RemoteUpdateOnlineWorship makeRemoteUpdateOnlineWorship() { return apis::makeUseCase<RemoteUpdateOnlineWorship>(apis::kPut, "online_worship/v1/update"); }
RemoteDelete makeRemoteDeleteOnlineWorship(const QString& id) {
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "online_worship/v1/delete", Json{{"id", json::write(id)}});
}
RemoteListSpeaker makeRemoteListSpeakerByChurchDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListSpeaker>(apis::kGet, "speakers/v1/dashboard-list", params);
}
RemoteListTopics makeRemoteListTopics(const Json& params) {
    // The one list in this file with a plain "list" path instead of "dashboard-list".
    return apis::makeUseCase<RemoteListTopics>(apis::kGet, "topic/v1/list", params);
}

}  // namespace velmar
