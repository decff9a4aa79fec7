#pragma once

#include "core/features/_faqQuestion/domain/entities/faq_question.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of questions, or one question for the look-up.
using RemoteListFaqQuestion = RemotePage<FaqQuestion>;
using RemoteFindFaqQuestion = RemoteRecord<FaqQuestion>;

}  // namespace velmar
