/*
 * Reads blog posts and categories through their use cases.
 */
#include "core/features/apis/blog_api.h"

#include "core/features/_blog/data/repositories/blog_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

QCoro::Task<BlogPostEntity> BlogApi::getPost(QString id) {
    return apis::run(makeRemoteGetBlogPost(Json{{"id", json::write(id)}}));
}

// The window is fixed at skip 0 and limit 100, so a 101st category is not returned.
QCoro::Task<ListResponse<BlogCategoryEntity>> BlogApi::listCategoriesWithPosts() {
    return apis::run(makeRemoteListWithPostsBlogCategories(Json{{"skip", 0}, {"limit", 100}}));
}

}  // namespace velmar
