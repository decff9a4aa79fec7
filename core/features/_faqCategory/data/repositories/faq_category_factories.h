#pragma once

#include "core/features/_faqCategory/data/usecase/remote_faq_category_use_cases.h"

namespace velmar {

// The query parameters go in the given order.
RemoteListFaqCategory makeRemoteListFaqCategory(const Json& query);
RemoteFindFaqCategory makeRemoteFindFaqCategory(const Json& query);

}  // namespace velmar
