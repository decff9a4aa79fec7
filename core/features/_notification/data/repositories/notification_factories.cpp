/*
 * Builds the GET use case for the notification list, handing the caller's params on as its query.
 */
#include "core/features/_notification/data/repositories/notification_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteListNotification makeRemoteListNotification(const Json& params) {
    return makeUseCase<RemoteListNotification>(kGet, "notification/v1/list", params);
}

}  // namespace velmar
