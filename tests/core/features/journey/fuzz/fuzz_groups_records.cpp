// Arbitrary JSON through the journey, ministry and group readers and back. Failures must be
// exceptions the page can show; anything else (crash, sanitizer report) is a fault.
#include "core/features/group/domain/entities/group.h"
#include "core/features/journey/domain/entities/journey_records.h"
#include "core/features/ministry/domain/entities/ministry.h"
#include "tests/support/fuzz_read_back.h"

#include <cstddef>
#include <cstdint>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json reply = Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (reply.is_discarded()) return 0;
    test::readBack<JourneyTrack>(reply);
    test::readBack<JourneyStage>(reply);
    test::readBack<JourneyStep>(reply);
    test::readBack<Ministry>(reply);
    test::readBack<Group>(reply);
    try {
        (void)PageOf<JourneyUserProgress>::convert(reply);
    } catch (const std::exception&) {
    }
    return 0;
}
