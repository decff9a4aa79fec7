#include "core/features/people/data/repositories/people_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListPeoples makeRemoteListConnectionsByUser(const Json& params) {
    return apis::makeUseCase<RemoteListPeoples>(apis::kGet, "peoples/v1/connections", params);
}

RemoteDelete makeRemoteRequestConnection() {
    return apis::makeUseCase<RemoteDelete>(apis::kPost, "peoples/v1/request-connection", Json::object(), {},
                                           RemoteDelete::Answer::asIs);
}

}  // namespace velmar
