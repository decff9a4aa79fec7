#pragma once

#include "core/features/_faqQuestion/domain/entities/faq_question.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The help centre's questions: a category's list, the search, the look-up.
class FaqQuestionApi {
public:
    // Without a category it searches every category; without a query it lists them all.
    QCoro::Task<ListResponse<FaqQuestion>> list(qint64 limit, qint64 skip, std::optional<QString> categoryId = std::nullopt,
                                                std::optional<QString> query = std::nullopt);
    QCoro::Task<FaqQuestion> findById(QString id);
};

}  // namespace velmar
