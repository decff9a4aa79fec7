// Arbitrary JSON through the event, ticket order and sales-statistics readers and back. Failures
// must be exceptions the page can show; anything else (crash, sanitizer report) is a fault.
#include "core/features/event/domain/entities/event.h"
#include "core/features/ticket/domain/entities/ticket_statistics.h"
#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/shared/data/remote_use_case.h"

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace velmar;

namespace {
template <typename T>
void readBack(const Json& reply) {
    try {
        const T record = RecordOf<T>::convert(reply);
        (void)T::fromMap(record.toMap());
        (void)record.toJson();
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
    readBack<Event>(reply);
    readBack<TicketDetail>(reply);
    readBack<TicketStatistics>(reply);
    try {
        (void)Event::fromMap(reply).toString();
        (void)TicketDetail::fromMap(reply).toString();
    } catch (const std::exception&) {
    }
    return 0;
}
