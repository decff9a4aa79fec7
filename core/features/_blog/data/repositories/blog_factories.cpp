/*
 * Builds the GET use cases that fetch one blog post or the categories with their posts, tying each
 * result type to its endpoint path.
 */
#include "core/features/_blog/data/repositories/blog_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteGetBlogPost makeRemoteGetBlogPost(const Json& query) {
    return apis::makeUseCase<RemoteGetBlogPost>(apis::kGet, "blog_posts/v1/find", query);
}

RemoteListBlogCategories makeRemoteListWithPostsBlogCategories(const Json& query) {
    return apis::makeUseCase<RemoteListBlogCategories>(apis::kGet, "blog_categories/v1/list-with-posts", query);
}

}  // namespace velmar
