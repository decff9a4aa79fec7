#pragma once

#include "core/features/_blog/data/usecase/remote_blog_use_cases.h"

namespace velmar {

// The query parameters go in the given order.
RemoteGetBlogPost makeRemoteGetBlogPost(const Json& query);
RemoteListBlogCategories makeRemoteListWithPostsBlogCategories(const Json& query);

}  // namespace velmar
