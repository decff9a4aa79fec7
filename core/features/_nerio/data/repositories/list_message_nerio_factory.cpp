/*
 * Builds the GET use case that reads messages, with the same reply type as the POST calls.
 */
#include "core/features/_nerio/data/repositories/list_message_nerio_factory.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListNerio makeRemoteListMessageNerio(const Json& query) {
    return apis::makeUseCase<RemoteListNerio>(apis::kGet, "nerio/v1/list-messages", query);
}

}  // namespace velmar
