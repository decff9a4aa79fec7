/*
 * Binds each post call to its HTTP verb and path. The two GET calls get their parameters when
 * built, while the insert call is built without a body.
 */
#include "core/features/post/data/repositories/post_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteListPosts makeRemoteListPostsAlls(const Json& params) {
    return makeUseCase<RemoteListPosts>(kGet, "post/v1/list-alls", params);
}
RemoteFindPost makeRemoteFindPost(const Json& params) { return makeUseCase<RemoteFindPost>(kGet, "post/v1/find", params); }
RemoteInsertPost makeRemoteInsertPost() { return makeUseCase<RemoteInsertPost>(kPost, "post/v1/insert"); }

}  // namespace velmar
