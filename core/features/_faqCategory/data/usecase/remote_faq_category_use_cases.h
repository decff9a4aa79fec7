#pragma once

#include "core/features/_faqCategory/domain/entities/faq_category.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of categories, or one category for the look-up.
using RemoteListFaqCategory = RemotePage<FaqCategory>;
using RemoteFindFaqCategory = RemoteRecord<FaqCategory>;

}  // namespace velmar
