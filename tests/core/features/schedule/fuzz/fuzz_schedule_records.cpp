// Arbitrary JSON through the programme and canteen readers, their pages and the recurrence phrase.
#include "core/features/canteen/domain/entities/canteen.h"
#include "core/features/schedule/domain/entities/schedule.h"
#include "tests/support/fuzz_read_back.h"

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json reply = Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (reply.is_discarded()) return 0;
    test::readBack<Schedule>(reply);
    test::readBack<Canteen>(reply);
    try {
        (void)scheduleFrequencyDescription(Schedule::fromMap(reply));
    } catch (const std::exception&) {
    }
    return 0;
}
