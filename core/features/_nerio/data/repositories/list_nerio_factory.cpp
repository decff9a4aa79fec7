/*
 * Builds the POST use case that opens a conversation; it takes no query.
 */
#include "core/features/_nerio/data/repositories/list_nerio_factory.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListNerio makeRemoteCreateNerio() { return apis::makeUseCase<RemoteListNerio>(apis::kPost, "nerio/v1/create"); }

}  // namespace velmar
