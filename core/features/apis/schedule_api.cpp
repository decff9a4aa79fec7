/*
 * Turns schedule calls into requests: each method builds a use case with a factory and hands it to
 * apis::run, whose task it returns. Reads give their parameters to the factory, while insert and
 * update pass a body as the second argument of run. The class keeps no state, so calls need no
 * order among themselves.
 */
#include "core/features/apis/schedule_api.h"

#include "core/features/schedule/data/repositories/schedule_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

// The caller moves skip forward to page, for example 0, then 60 with the default limit.
QCoro::Task<ListResponse<Schedule>> ScheduleApi::listByChurchDashboard(QString id, qint64 limit, qint64 skip,
                                                                       std::optional<bool> visibility) {
    return apis::run(makeRemoteListScheduleByChurchDashboard(
        Json{{"id", json::write(id)}, {"skip", skip}, {"limit", limit}, {"visibility", json::write(visibility)}}));
}

QCoro::Task<Schedule> ScheduleApi::findById(QString id) {
    return apis::run(makeRemoteFindSchedule(Json{{"id", json::write(id)}}));
}

// The id is not part of the body; it is first known from the returned Schedule. Day fields that
// are unset still keep their keys.
QCoro::Task<Schedule> ScheduleApi::insert(NewSchedule s) {
    Json body = Json::object();
    body["church"] = json::write(s.church);
    body["title"] = json::write(s.title);
    body["description"] = json::write(s.description);
    body["startTime"] = json::write(s.startTime);
    body["endTime"] = json::write(s.endTime);
    body["frequency"] = json::write(s.frequency);
    body["interval"] = s.interval;
    body["dayOfWeek"] = json::write(s.dayOfWeek);
    body["dayOfMonth"] = json::write(s.dayOfMonth);
    body["weekOfMonth"] = json::write(s.weekOfMonth);
    body["location"] = json::write(s.location);
    body["cover"] = json::write(s.cover);
    body["visibility"] = s.visibility;
    return apis::run(makeRemoteInsertSchedule(), body);
}

QCoro::Task<Schedule> ScheduleApi::update(Schedule schedule) { return apis::run(makeRemoteUpdateSchedule(), schedule.toMap()); }

QCoro::Task<bool> ScheduleApi::remove(QString id) { return apis::run(makeRemoteDeleteSchedule(id)); }

}  // namespace velmar
