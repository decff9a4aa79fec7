#include "core/features/apis/schedule_api.h"

#include "core/shared/data/use_case_factory.h"
#include "core/features/schedule/data/repositories/schedule_factories.h"

namespace velmar {

using namespace apis;

QCoro::Task<ListResponse<Schedule>> ScheduleApi::listByChurchDashboard(QString id, qint64 limit, qint64 skip,
                                                                       std::optional<bool> visibility) {
    return run(makeRemoteListScheduleByChurchDashboard(
        Json{{"id", json::write(id)}, {"skip", skip}, {"limit", limit}, {"visibility", json::write(visibility)}}));
}

}  // namespace velmar
