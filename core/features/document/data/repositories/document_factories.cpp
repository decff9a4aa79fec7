/*
 * Builds the document feature's remote use cases by giving makeUseCase an HTTP method and an
 * endpoint path. The delete factory also passes data of its own.
 */
#include "core/features/document/data/repositories/document_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListDocumentsDashboard makeRemoteListDocumentsDashboard() {
    return apis::makeUseCase<RemoteListDocumentsDashboard>(apis::kPost, "document/v1/dashboard-list");
}
RemoteInsertDocument makeRemoteInsertDocument() {
    return apis::makeUseCase<RemoteInsertDocument>(apis::kPost, "document/v1/insert");
}
RemoteUpdateDocument makeRemoteUpdateDocument() {
    return apis::makeUseCase<RemoteUpdateDocument>(apis::kPut, "document/v1/update");
}
RemoteDownloadLink makeRemoteDownloadLinkDocument() {
    return apis::makeUseCase<RemoteDownloadLink>(apis::kPost, "document/v1/download");
}
RemoteDelete makeRemoteDeleteDocument(const QString& id) {
    // The nested braces make a one-key object, not an array: id "d1" becomes {"id": "d1"}.
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "document/v1/remove", Json{{"id", json::write(id)}});
}

}  // namespace velmar
