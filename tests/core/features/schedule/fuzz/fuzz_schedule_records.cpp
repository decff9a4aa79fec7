// Arbitrary JSON through the programme and canteen readers, their pages, the recurrence phrase
// and back. Failures must be exceptions the page can show; anything else is a fault.
#include "core/features/canteen/domain/entities/canteen.h"
#include "core/features/schedule/domain/entities/schedule.h"
#include "core/shared/data/remote_use_case.h"

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace velmar;

namespace {
template <typename T>
void readBackScheduleDomain(const Json& reply) {
    try {
        const T record = RecordOf<T>::convert(reply);
        (void)T::fromMap(record.toMap());
        (void)record.toJson();
        (void)record.toString();
    } catch (const std::exception&) {
    }
    try {
        (void)PageOf<T>::convert(reply);
    } catch (const std::exception&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json reply = Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (reply.is_discarded()) return 0;
    readBackScheduleDomain<Schedule>(reply);
    readBackScheduleDomain<Canteen>(reply);
    try {
        (void)scheduleFrequencyDescription(Schedule::fromMap(reply));
    } catch (const std::exception&) {
    }
    return 0;
}
