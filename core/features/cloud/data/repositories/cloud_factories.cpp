/*
 * Builds ready-to-run use cases for the cloud endpoints, each binding an HTTP method and a path
 * through makeUseCase. Where a function takes arguments, they are fixed at this point, so one
 * object stands for one specific request; the others leave the content to the later call.
 */
#include "core/features/cloud/data/repositories/cloud_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteListFolders makeRemoteListFolders(const Json& params) {
    return makeUseCase<RemoteListFolders>(kGet, "cloud/v1/list-folders", params);
}
// Listing files is a POST with nothing bound here, unlike the folder list above, which takes its
// parameters when built.
RemoteListFiles makeRemoteListFiles() { return makeUseCase<RemoteListFiles>(kPost, "cloud/v1/list-files"); }
RemoteCreateFolder makeRemoteCreateFolder() { return makeUseCase<RemoteCreateFolder>(kPost, "cloud/v1/create-folder"); }
// The church and the file are bound at construction, so a new object is needed for each file to
// delete.
RemoteDelete makeRemoteDeleteFile(const QString& church, const QString& fileId) {
    return makeUseCase<RemoteDelete>(kDelete, "cloud/v1/delete-file",
                                     Json{{"church", json::write(church)}, {"fileId", json::write(fileId)}});
}
RemoteDelete makeRemoteDeleteFolder(const QString& church, const QString& folderId) {
    return makeUseCase<RemoteDelete>(kDelete, "cloud/v1/delete-folder",
                                     Json{{"church", json::write(church)}, {"folderId", json::write(folderId)}});
}
// Shares its result type with the folder variant below; only the path differs, so the right
// identifier has to go with the right function.
RemoteDownloadLink makeRemoteDownloadFile(const Json& params) {
    return makeUseCase<RemoteDownloadLink>(kGet, "cloud/v1/download-file", params);
}
RemoteDownloadLink makeRemoteDownloadFolder(const Json& params) {
    return makeUseCase<RemoteDownloadLink>(kGet, "cloud/v1/download-folder", params);
}
RemoteUploadUrl makeRemoteGenerateUrlUpload() { return makeUseCase<RemoteUploadUrl>(kPost, "cloud/v1/get-upload-url"); }
RemoteUploadFile makeRemoteUploadFile(const Json& params, const QString& uploadUrl) {
    return makeUseCase<RemoteUploadFile>(kPost, ExternalUrl{uploadUrl}, params);
}

}  // namespace velmar
