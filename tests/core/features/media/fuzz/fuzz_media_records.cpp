// Arbitrary JSON through the media readers (podcasts, episodes, channels, playlists, sermons,
// radios, worship, speakers, topics) and back. Failures must be exceptions the page can show.
#include "core/features/media/domain/entities/online_broadcast.h"
#include "core/features/media/domain/entities/podcast.h"
#include "core/features/media/domain/entities/sermon.h"
#include "tests/support/fuzz_read_back.h"

#include <cstddef>
#include <cstdint>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json reply = Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (reply.is_discarded()) return 0;
    test::readBack<Podcast>(reply);
    test::readBack<Episode>(reply);
    test::readBack<Channel>(reply);
    test::readBack<Playlist>(reply);
    test::readBack<Sermon>(reply);
    test::readBack<OnlineRadio>(reply);
    test::readBack<OnlineWorship>(reply);
    test::readBack<Speaker>(reply);
    test::readBack<Topic>(reply);
    return 0;
}
