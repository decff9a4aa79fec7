#pragma once

#include "core/features/feedback/domain/entities/feedback_item.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// POST "feedback/v1/insert" with the report's body: the stored record, or the service's message.
using RemoteInsertFeedback = RemoteRecord<FeedbackEntity>;

}  // namespace velmar
