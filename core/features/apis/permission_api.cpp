#include "core/features/apis/permission_api.h"

#include "core/features/apis/people_api.h"
#include "core/shared/data/use_case_factory.h"
#include "core/features/people/data/repositories/people_factories.h"

namespace velmar {

QCoro::Task<ListResponse<People>> PermissionApi::listWithoutPermissions(QString church, QString module, qint64 skip) {
    return apis::run(makeRemoteListPeoplesWithoutPermissions(Json{{"skip", skip},
                                                                  {"limit", PeopleApi::kPageSize},
                                                                  {"church", json::write(church)},
                                                                  {"module", json::write(module)}}));
}

}  // namespace velmar
