/*
 * Declares the builders for listing, finding and inserting posts as remote calls.
 */
#pragma once

#include "core/features/post/data/usecase/post_use_cases.h"

namespace velmar {

RemoteListPosts makeRemoteListPostsAlls(const Json& params);
RemoteFindPost makeRemoteFindPost(const Json& params);
RemoteInsertPost makeRemoteInsertPost();

}  // namespace velmar
