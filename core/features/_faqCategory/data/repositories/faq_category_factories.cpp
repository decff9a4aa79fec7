#include "core/features/_faqCategory/data/repositories/faq_category_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

// The list path is snake case and the look-up camel case, as the service names them.
RemoteListFaqCategory makeRemoteListFaqCategory(const Json& query) {
    return apis::makeUseCase<RemoteListFaqCategory>(apis::kGet, "faq_category/v1/list", query);
}

RemoteFindFaqCategory makeRemoteFindFaqCategory(const Json& query) {
    return apis::makeUseCase<RemoteFindFaqCategory>(apis::kGet, "faqCategory/v1/find", query);
}

}  // namespace velmar
