/*
 * Reads question categories, one page or one record at a time, through remote use cases run by
 * apis::run.
 */
#include "core/features/apis/faq_category_api.h"

#include "core/features/_faqCategory/data/repositories/faq_category_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using apis::run;

QCoro::Task<ListResponse<FaqCategory>> FaqCategoryApi::list(QString id, qint64 skip) {
    // Here "id" is the owner's, while in findById it is the category's own.
    return run(makeRemoteListFaqCategory(
        Json{{"id", json::write(id)}, {"skip", skip}, {"limit", kPageSize}, {"visibility", nullptr}}));
}

QCoro::Task<FaqCategory> FaqCategoryApi::findById(QString id) {
    return run(makeRemoteFindFaqCategory(Json{{"id", json::write(id)}}));
}

}  // namespace velmar
