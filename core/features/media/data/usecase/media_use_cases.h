#pragma once

#include "core/features/media/domain/entities/online_broadcast.h"
#include "core/features/media/domain/entities/podcast.h"
#include "core/features/media/domain/entities/sermon.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// podcasts and their episodes
using RemoteListPodcast = RemotePage<Podcast>;
using RemoteInsertPodcast = RemoteRecord<Podcast>;
using RemoteUpdatePodcast = RemoteRecord<Podcast>;
using RemoteListEpisode = RemotePage<Episode>;
using RemoteInsertEpisode = RemoteRecord<Episode>;
using RemoteUpdateEpisode = RemoteRecord<Episode>;
// channels, playlists, sermons
using RemoteListChannel = RemotePage<Channel>;
using RemoteFindChannel = RemoteRecord<Channel>;
using RemoteInsertChannel = RemoteRecord<Channel>;
using RemoteUpdateChannel = RemoteRecord<Channel>;
using RemoteListPlaylist = RemotePage<Playlist>;
using RemoteInsertPlaylist = RemoteRecord<Playlist>;
using RemoteUpdatePlaylist = RemoteRecord<Playlist>;
using RemoteListSermon = RemotePage<Sermon>;
using RemoteInsertSermon = RemoteRecord<Sermon>;
using RemoteUpdateSermon = RemoteRecord<Sermon>;
// online radio and worship
using RemoteListOnlineRadios = RemotePage<OnlineRadio>;
using RemoteFindOnlineRadio = RemoteRecord<OnlineRadio>;
using RemoteInsertOnlineRadio = RemoteRecord<OnlineRadio>;
using RemoteUpdateOnlineRadio = RemoteRecord<OnlineRadio>;
using RemoteListOnlineWorships = RemotePage<OnlineWorship>;
using RemoteFindOnlineWorship = RemoteRecord<OnlineWorship>;
using RemoteInsertOnlineWorship = RemoteRecord<OnlineWorship>;
using RemoteUpdateOnlineWorship = RemoteRecord<OnlineWorship>;
// speakers and topics
using RemoteListSpeaker = RemotePage<Speaker>;
using RemoteListTopics = RemotePage<Topic>;

}  // namespace velmar
