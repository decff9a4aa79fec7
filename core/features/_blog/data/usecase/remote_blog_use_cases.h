#pragma once

#include "core/features/_blog/domain/entities/blog_post_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is one post, or a page of categories each carrying its posts.
using RemoteGetBlogPost = RemoteRecord<BlogPostEntity>;
using RemoteListBlogCategories = RemotePage<BlogCategoryEntity>;

}  // namespace velmar
