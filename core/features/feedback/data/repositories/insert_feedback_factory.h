/*
 * Lets callers obtain the feedback insert call without knowing its endpoint.
 */
#pragma once

#include "core/features/feedback/data/usecase/remote_insert_feedback.h"

namespace velmar {

RemoteInsertFeedback makeRemoteInsertFeedback();

}  // namespace velmar
