#pragma once

#include "core/features/_blog/domain/entities/blog_post_entity.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The service's blog, read as training articles.
class BlogApi {
public:
    QCoro::Task<BlogPostEntity> getPost(QString id);
    // The first 100 categories, each with its posts.
    QCoro::Task<ListResponse<BlogCategoryEntity>> listCategoriesWithPosts();
};

}  // namespace velmar
