/*
 * Offers the media modules' requests as functions that return a configured use case, keeping verbs
 * and paths out of the calling code. The result types are aliases of shared templates, so a page,
 * a single record and a delete are each handled the same way whatever the module.
 */
#pragma once

#include "core/features/media/data/usecase/media_use_cases.h"

namespace velmar {

// One factory per endpoint; the read factories take their query map.
RemoteListPodcast makeRemoteListPodcastByChurchDashboard(const Json& params);
// Takes no argument: the podcast itself is supplied when the use case is run.
RemoteInsertPodcast makeRemoteInsertPodcast();
RemoteUpdatePodcast makeRemoteUpdatePodcast();
// Needs the id of a stored podcast. Records hold their id as an optional, so unwrap it before
// calling.
RemoteDelete makeRemoteDeletePodcast(const QString& id);

RemoteListEpisode makeRemoteListEpisodeByChurchDashboard(const Json& params);
RemoteInsertEpisode makeRemoteInsertEpisode();
RemoteUpdateEpisode makeRemoteUpdateEpisode();
RemoteDelete makeRemoteDeleteEpisode(const QString& id);

RemoteListChannel makeRemoteListChannelByChurchDashboard(const Json& params);
// Yields a single channel, where the list above yields a page.
RemoteFindChannel makeRemoteFindChannel(const Json& params);
RemoteInsertChannel makeRemoteInsertChannel();
RemoteUpdateChannel makeRemoteUpdateChannel();
RemoteDelete makeRemoteDeleteChannel(const QString& id);

RemoteListPlaylist makeRemoteListPlaylistByChurchDashboard(const Json& params);
RemoteInsertPlaylist makeRemoteInsertPlaylist();
RemoteUpdatePlaylist makeRemoteUpdatePlaylist();

RemoteListSermon makeRemoteListSermonByChurchDashboard(const Json& params);
RemoteInsertSermon makeRemoteInsertSermon();
RemoteUpdateSermon makeRemoteUpdateSermon();

// The find endpoints of radio and worship are written in camel case; the others are not.
RemoteListOnlineRadios makeRemoteListOnlineRadiosDashboard(const Json& params);
RemoteFindOnlineRadio makeRemoteFindOnlineRadio(const Json& params);
RemoteInsertOnlineRadio makeRemoteInsertOnlineRadio();
RemoteUpdateOnlineRadio makeRemoteUpdateOnlineRadio();
RemoteDelete makeRemoteDeleteOnlineRadio(const QString& id);

RemoteListOnlineWorships makeRemoteListOnlineWorshipsDashboard(const Json& params);
RemoteFindOnlineWorship makeRemoteFindOnlineWorship(const Json& params);
RemoteInsertOnlineWorship makeRemoteInsertOnlineWorship();
RemoteUpdateOnlineWorship makeRemoteUpdateOnlineWorship();
RemoteDelete makeRemoteDeleteOnlineWorship(const QString& id);

// "speakers" is plural, unlike the other media modules.
RemoteListSpeaker makeRemoteListSpeakerByChurchDashboard(const Json& params);
// Topics are only listed here; speakers likewise have no insert, update or delete factory.
RemoteListTopics makeRemoteListTopics(const Json& params);

}  // namespace velmar
