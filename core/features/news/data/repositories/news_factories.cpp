/*
 * Binds each "news/v1/" endpoint to its HTTP method and to the use case that reads its reply.
 * Reads and the delete fix their parameters here; insert and update are made without any.
 */
#include "core/features/news/data/repositories/news_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListNews makeRemoteListNewsByChurchDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListNews>(apis::kGet, "news/v1/dashboard-list", params);
}
RemoteFindNews makeRemoteFindNews(const Json& params) {
    return apis::makeUseCase<RemoteFindNews>(apis::kGet, "news/v1/find", params);
}
RemoteInsertNews makeRemoteInsertNews() { return apis::makeUseCase<RemoteInsertNews>(apis::kPost, "news/v1/insert"); }
RemoteUpdateNews makeRemoteUpdateNews() { return apis::makeUseCase<RemoteUpdateNews>(apis::kPut, "news/v1/update"); }
// Names no answer rule, so RemoteDelete's default decides success, unlike the module removal,
// which asks for notFalse.
RemoteDelete makeRemoteDeleteNews(const QString& id) {
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "news/v1/delete", Json{{"id", json::write(id)}});
}

}  // namespace velmar
