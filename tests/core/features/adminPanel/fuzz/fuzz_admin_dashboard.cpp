// Arbitrary JSON through the platform statistics reader and back. Failures must be exceptions
// the panel can show; anything else (crash, sanitizer report) is a fault.
#include "core/features/adminPanel/domain/entities/admin_dashboard_entity.h"
#include "core/features/permission/domain/entities/permission_records.h"
#include "core/shared/data/remote_use_case.h"

#include <cstddef>
#include <cstdint>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json reply = Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (reply.is_discarded()) return 0;
    try {
        const AdminDashboardEntity d = RecordOf<AdminDashboardEntity>::convert(reply);
        (void)AdminDashboardEntity::fromMap(d.toMap());
    } catch (const std::exception&) {
    }
    try {
        (void)ListOrItemsOf<PermissionPeople>::convert(reply);
    } catch (const std::exception&) {
    }
    return 0;
}
