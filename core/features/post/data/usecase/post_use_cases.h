#pragma once

#include "core/features/post/domain/entities/post_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET "list-alls": a page of posts; GET "find" and POST "insert": one post.
using RemoteListPosts = RemotePage<PostEntity>;
using RemoteFindPost = RemoteRecord<PostEntity>;
using RemoteInsertPost = RemoteRecord<PostEntity>;

}  // namespace velmar
