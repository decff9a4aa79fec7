#include "core/features/_faqQuestion/data/repositories/faq_question_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

// The list path is snake case and the look-up camel case, as the service names them.
RemoteListFaqQuestion makeRemoteListFaqQuestion(const Json& query) {
    return apis::makeUseCase<RemoteListFaqQuestion>(apis::kGet, "faq_question/v1/list", query);
}

RemoteFindFaqQuestion makeRemoteFindFaqQuestion(const Json& query) {
    return apis::makeUseCase<RemoteFindFaqQuestion>(apis::kGet, "faqQuestion/v1/find", query);
}

}  // namespace velmar
