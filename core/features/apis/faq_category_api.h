#pragma once

#include "core/features/_faqCategory/domain/entities/faq_category.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The help centre's question categories (read only).
class FaqCategoryApi {
public:
    static constexpr qint64 kPageSize = 60;

    // id: the owner (a user or a church); 60 a page from skip.
    QCoro::Task<ListResponse<FaqCategory>> list(QString id, qint64 skip);
    QCoro::Task<FaqCategory> findById(QString id);
};

}  // namespace velmar
