/*
 * Binds each prayer call to its HTTP verb and path. Lists and the report take their parameters
 * when built; the update is built without any.
 */
#include "core/features/prayer/data/repositories/prayer_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteListPrayer makeRemoteListPrayerByChurchDashboard(const Json& params) {
    return makeUseCase<RemoteListPrayer>(kGet, "prayer/v1/dashboard-list", params);
}
RemoteListPrayer makeRemoteListPrayerByUser(const Json& params) {
    return makeUseCase<RemoteListPrayer>(kGet, "prayer/v1/list-by-user", params);
}
RemoteUpdatePrayer makeRemoteUpdatePrayer() { return makeUseCase<RemoteUpdatePrayer>(kPut, "prayer/v1/update"); }
RemoteDelete makeRemoteDeletePrayer(const QString& id) {
    // The id travels as a parameter, not in the path: "42" gives an object with "id" set to "42".
    return makeUseCase<RemoteDelete>(kDelete, "prayer/v1/delete", Json{{"id", json::toStd(id)}});
}
RemoteGetPrayerReport makeRemoteGetPrayerReport(const Json& params) {
    return makeUseCase<RemoteGetPrayerReport>(kGet, "prayer/v1/report", params);
}

}  // namespace velmar
