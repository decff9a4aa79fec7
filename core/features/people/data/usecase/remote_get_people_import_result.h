#pragma once

#include "core/features/people/domain/entities/people_imports_result.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// The import's reply: a "message" whose "success" is false fails with its own "message";
// an absent "success" does not stop the reading.
struct PeopleImportReplyOf {
    using Result = PeopleImportsResultEntity;
    static Result convert(const Json& reply);
};

using RemoteGetPeopleImportResult = RemoteUseCase<PeopleImportReplyOf>;

}  // namespace velmar
