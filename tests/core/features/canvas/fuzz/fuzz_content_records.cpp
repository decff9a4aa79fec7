// Arbitrary text through the content readers: the publishing, album, document and generation
// records (one and a page of each) and the canvas layout file. Failures must be exceptions (or
// no layout); anything else is a fault.
#include "core/features/album/domain/entities/album.h"
#include "core/features/banner/domain/entities/banner_highlight.h"
#include "core/features/billboard/domain/entities/billboard.h"
#include "core/features/canvas/domain/entities/canvas_element.h"
#include "core/features/document/domain/entities/document_entity.h"
#include "core/features/generativeMedia/domain/entities/generative_media.h"
#include "core/features/news/domain/entities/news.h"
#include "tests/support/fuzz_read_back.h"

#include <cstddef>
#include <cstdint>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto layers = canvas::readLayout(text)) (void)canvas::readLayout(canvas::writeLayout(*layers));
    const Json reply = Json::parse(data, data + size, nullptr, false);
    if (reply.is_discarded()) return 0;
    test::readBack<News>(reply);
    test::readBack<BannerHighlight>(reply);
    test::readBack<Billboard>(reply);
    test::readBack<Album>(reply);
    test::readBack<DocumentEntity>(reply);
    test::readBack<GenerativeMedia>(reply);
    test::readBack<StatusResponse>(reply);
    test::readBack<GenerationResponse>(reply);
    return 0;
}
