/*
 * Sends the prayer requests of both sides, church and member, through run. The two update methods
 * share one remote use case and differ only in the key sent beside the id.
 */
#include "core/features/apis/prayer_api.h"

#include "core/features/prayer/data/repositories/prayer_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

namespace {
constexpr qint64 kPrayerPage = 30;
}  // namespace

QCoro::Task<ListResponse<Prayer>> PrayerApi::listByChurchDashboard(QString id, qint64 skip, std::optional<QString> type) {
    // A missing type goes as null, which asks for finished and unfinished requests together.
    return run(makeRemoteListPrayerByChurchDashboard(
        Json{{"id", json::write(id)}, {"skip", skip}, {"limit", kPrayerPage}, {"type", json::write(type)}}));
}

QCoro::Task<ListResponse<Prayer>> PrayerApi::listByUser(QString id, qint64 skip, std::optional<bool> visibility) {
    return run(makeRemoteListPrayerByUser(
        Json{{"id", json::write(id)}, {"skip", skip}, {"limit", kPrayerPage}, {"visibility", json::write(visibility)}}));
}

QCoro::Task<Prayer> PrayerApi::updateByChurch(QString id, QString validatedBy) {
    // The body holds no visibility, so marking a request as prayed doesn't ask to change who sees
    // it.
    return run(makeRemoteUpdatePrayer(), Json{{"id", json::write(id)}, {"validatedBy", json::write(validatedBy)}});
}

QCoro::Task<Prayer> PrayerApi::updateByUser(QString id, bool visibility) {
    // Likewise leaves out "validatedBy", so the member's change carries no staff mark.
    return run(makeRemoteUpdatePrayer(), Json{{"id", json::write(id)}, {"visibility", visibility}});
}

QCoro::Task<bool> PrayerApi::remove(QString id) { return run(makeRemoteDeletePrayer(id)); }

QCoro::Task<ReportPrayerEntity> PrayerApi::getReport(QString startDate, QString endDate, QString church) {
    return run(makeRemoteGetPrayerReport(Json{{"startDate", json::write(startDate)},
                                              {"endDate", json::write(endDate)},
                                              {"church", json::write(church)}}));
}

}  // namespace velmar
