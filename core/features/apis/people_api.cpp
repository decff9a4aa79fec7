#include "core/features/apis/people_api.h"

#include "core/shared/data/use_case_factory.h"
#include "core/features/people/data/repositories/people_factories.h"

namespace velmar {

using namespace apis;

QCoro::Task<ListResponse<People>> PeopleApi::connectionsByUser(qint64 limit, qint64 skip,
                                                               std::optional<bool> visibility) {
    return run(makeRemoteListConnectionsByUser(Json{{"skip", skip}, {"limit", limit}, {"visibility", json::write(visibility)}}));
}

// church
QCoro::Task<bool> PeopleApi::requestConnection(QString documentNumber, QString role) {
    return run(makeRemoteRequestConnection(),
               Json{{"documentNumber", json::write(documentNumber)}, {"role", json::write(role)}});
}

}  // namespace velmar
