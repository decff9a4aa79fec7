/*
 * Builds the queries for the question list and the single look-up and runs them remotely; search
 * and category listing share one request.
 */
#include "core/features/apis/faq_question_api.h"

#include "core/features/_faqQuestion/data/repositories/faq_question_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using apis::run;

QCoro::Task<ListResponse<FaqQuestion>> FaqQuestionApi::list(qint64 limit, qint64 skip, std::optional<QString> categoryId,
                                                            std::optional<QString> query) {
    // The category travels under "id", not the question. Both filters may be set together, and
    // either one left unset goes as null. The caller picks the page size.
    return run(makeRemoteListFaqQuestion(Json{{"id", json::write(categoryId)},
                                              {"skip", skip},
                                              {"search", json::write(query)},
                                              {"limit", limit},
                                              {"visibility", nullptr}}));
}

QCoro::Task<FaqQuestion> FaqQuestionApi::findById(QString id) {
    return run(makeRemoteFindFaqQuestion(Json{{"id", json::write(id)}}));
}

}  // namespace velmar
