/*
 * Binds the feedback insert endpoint, a POST, to the use case that sends it.
 */
#include "core/features/feedback/data/repositories/insert_feedback_factory.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteInsertFeedback makeRemoteInsertFeedback() {
    return apis::makeUseCase<RemoteInsertFeedback>(apis::kPost, "feedback/v1/insert");
}

}  // namespace velmar
