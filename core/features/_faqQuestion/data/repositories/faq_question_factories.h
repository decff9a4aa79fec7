#pragma once

#include "core/features/_faqQuestion/data/usecase/remote_faq_question_use_cases.h"

namespace velmar {

// The query parameters go in the given order.
RemoteListFaqQuestion makeRemoteListFaqQuestion(const Json& query);
RemoteFindFaqQuestion makeRemoteFindFaqQuestion(const Json& query);

}  // namespace velmar
