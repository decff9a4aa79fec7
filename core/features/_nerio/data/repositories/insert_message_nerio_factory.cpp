/*
 * Builds the POST use case that adds a message; no query is bound to it here.
 */
#include "core/features/_nerio/data/repositories/insert_message_nerio_factory.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListNerio makeRemoteInsertMessageNerio() {
    return apis::makeUseCase<RemoteListNerio>(apis::kPost, "nerio/v1/insert-message");
}

}  // namespace velmar
