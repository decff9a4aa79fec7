/*
 * Builds the download requests by pairing a verb and a path with a result type through one shared
 * factory. The reads and the delete hand over a parameter map, while insert and update are built
 * without one.
 */
#include "core/features/download/data/repositories/download_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListDownloads makeRemoteListDownloadsDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListDownloads>(apis::kGet, "download/v1/dashboard-list", params);
}
RemoteFindDownload makeRemoteFindDownload(const Json& params) {
    return apis::makeUseCase<RemoteFindDownload>(apis::kGet, "download/v1/find", params);
}
RemoteInsertDownload makeRemoteInsertDownload() {
    return apis::makeUseCase<RemoteInsertDownload>(apis::kPost, "download/v1/insert");
}
RemoteUpdateDownload makeRemoteUpdateDownload() {
    return apis::makeUseCase<RemoteUpdateDownload>(apis::kPut, "download/v1/update");
}
RemoteDelete makeRemoteDeleteDownload(const QString& id) {
    // The id travels as a one-entry map, not as part of the path.
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "download/v1/delete", Json{{"id", json::write(id)}});
}

}  // namespace velmar
