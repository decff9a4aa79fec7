/*
 * Sends pastoral-care requests and returns the tasks that run makes from them. Users are reduced
 * to their ids on the way out, in insert and update alike, while the answers come back as whole
 * PastoralCare records. The church's key differs by request: "id" in the dashboard list, "church"
 * in insert and "churchId" in the report.
 */
#include "core/features/apis/pastoral_care_api.h"

#include "core/features/pastoralCare/data/repositories/pastoral_care_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

namespace {
constexpr qint64 kPastoralCarePage = 30;

// Starts from an explicit array so that an empty list travels as [] and not as null. Users with
// ids "a" and "b" give ["a","b"], in the order of the list.
Json pastoralCareUserIds(const QList<User>& users) {
    Json ids = Json::array();
    for (const User& u : users) ids.push_back(json::write(u.id));
    return ids;
}
}  // namespace

QCoro::Task<ListResponse<PastoralCare>> PastoralCareApi::listByChurchDashboardWithFilters(
    QString churchId, qint64 skip, std::optional<QString> startDate, std::optional<QString> endDate,
    std::optional<QString> search, std::optional<QStringList> reason, std::optional<QStringList> servedBy,
    std::optional<QStringList> participants) {
    // Unlike the member's list, the filters go as the body given to run, not into the factory.
    return run(makeRemoteListPastoralCareByChurchDashboard(),
               Json{{"id", json::write(churchId)}, {"skip", skip}, {"limit", kPastoralCarePage},
                    {"startDate", json::write(startDate)}, {"endDate", json::write(endDate)},
                    {"search", json::write(search)}, {"reason", json::write(reason)},
                    {"servedBy", json::write(servedBy)}, {"participants", json::write(participants)}});
}

QCoro::Task<PastoralCare> PastoralCareApi::insert(QString church, QString content, QString dateOfService,
                                                  QList<User> participants, QString reason, User servedBy) {
    // The date is passed on as the form's text; nothing here converts it.
    return run(makeRemoteInsertPastoralCare(),
               Json{{"church", json::write(church)}, {"dateOfService", json::write(dateOfService)},
                    {"reason", json::write(reason)}, {"content", json::write(content)},
                    {"servedBy", json::write(servedBy.id)}, {"participants", pastoralCareUserIds(participants)}});
}

QCoro::Task<PastoralCare> PastoralCareApi::update(PastoralCare care) {
    Json body = care.toMap();
    // These two assignments must follow toMap(): they replace whatever it wrote under the same
    // keys with plain ids, the shape insert sends.
    body["servedBy"] = json::write(care.servedBy.id);
    body["participants"] = pastoralCareUserIds(care.participants);
    return run(makeRemoteUpdatePastoralCare(), std::move(body));
}

QCoro::Task<bool> PastoralCareApi::remove(QString id) { return run(makeRemoteDeletePastoralCare(id)); }

QCoro::Task<PastoralCare> PastoralCareApi::findById(QString id) {
    return run(makeRemoteFindPastoralCare(Json{{"id", json::write(id)}}));
}

QCoro::Task<ListResponse<PastoralCare>> PastoralCareApi::listByUser(qint64 skip) {
    return run(makeRemoteListPastoralCareByUser(Json{{"skip", skip}, {"limit", kPastoralCarePage}}));
}

QCoro::Task<ReportPastoralCareEntity> PastoralCareApi::report(QString churchId, QString startDate, QString endDate) {
    return run(makeRemoteGetReportPastoralCare(Json{{"churchId", json::write(churchId)},
                                                    {"startDate", json::write(startDate)},
                                                    {"endDate", json::write(endDate)}}));
}

}  // namespace velmar
