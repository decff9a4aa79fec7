/*
 * Drives the cloud drive: listing by cursor, creating and removing folders, fetching download
 * links and uploading. An upload takes two steps: generateUrlsUpload asks for addresses for a
 * batch of files, then uploadFile or uploadFileFromDisk sends one file to one of them. Both upload
 * variants share uploadParams, so they describe the file identically and differ in where the bytes
 * come from. No state is held between calls; the caller carries cursors and upload addresses from
 * one to the next.
 */
#include "core/features/apis/cloud_api.h"

#include "core/features/cloud/data/repositories/cloud_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

namespace detail_cloud_api {
constexpr int kPageSize = 30;

// Describes the file for the upload address. The key here is filename in lower case, whereas
// UploadFileData::toMap writes fileName; the two belong to different requests and can't be
// swapped.
Json uploadParams(const QString& mediaType, const QString& mimeType, const QString& filename, bool isPrivate,
                  const std::optional<QString>& folderId) {
    return Json{{"mediaType", json::write(mediaType)},
                {"mimeType", json::write(mimeType)},
                {"filename", json::write(filename)},
                {"isPrivate", isPrivate},
                {"folderId", json::write(folderId)}};
}
}  // namespace detail_cloud_api

// Makes one entry of the filesData array that generateUrlsUpload sends.
Json UploadFileData::toMap() const {
    return Json{{"fileId", json::write(fileId)},
                {"mediaType", json::write(mediaType)},
                {"mimeType", json::write(mimeType)},
                {"fileName", json::write(fileName)}};
}

// Lets callers pass an id taken from loosely typed sources, such as a route, without checking it
// first; the listings and newFolder run their folder id through it.
std::optional<QString> CloudApi::folderIdOrNone(const std::optional<QString>& folderId) {
    if (!folderId) return std::nullopt;
    const QString trimmed = folderId->trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("null")) return std::nullopt;
    // Trimming serves the test alone: "  " and " null " become none, while " abc " comes back with
    // its spaces. The comparison is case-sensitive, so "NULL" counts as a real id.
    return folderId;
}

QCoro::Task<ListResponseMedia<CloudFolder>> CloudApi::listFolders(bool ascending, QString church,
                                                                 std::optional<QString> cursor,
                                                                 std::optional<QString> folderId) {
    // Paging goes by cursor and not by offset, so the caller passes none at first and then the
    // cursor for the next page, keeping ascending and folderId the same meanwhile.
    const Json query{{"church", json::write(church)},
                     {"folderId", json::write(folderIdOrNone(folderId))},
                     {"cursor", json::write(cursor)},
                     {"limit", detail_cloud_api::kPageSize},
                     {"ascending", ascending}};
    return run(makeRemoteListFolders(query));
}

QCoro::Task<ListResponseMedia<CloudFile>> CloudApi::listFiles(QString church, std::optional<QString> cursor,
                                                             std::optional<QString> folderId,
                                                             CloudFileFilters filters) {
    // Unlike listFolders, the parameters travel as a body given to run. Unset filters keep their
    // keys with null values, so the body has the same nine keys whatever is narrowed.
    const Json body{{"church", json::write(church)},
                    {"folderId", json::write(folderIdOrNone(folderId))},
                    {"cursor", json::write(cursor)},
                    {"limit", detail_cloud_api::kPageSize},
                    {"mediaTypes", json::write(filters.mediaTypes)},
                    {"searchQuery", json::write(filters.searchQuery)},
                    {"sortField", json::write(filters.sortField)},
                    {"sortOrder", json::write(filters.sortOrder)},
                    {"context", nullptr}};
    return run(makeRemoteListFiles(), body);
}

QCoro::Task<CloudFolder> CloudApi::newFolder(QString church, std::optional<QString> folderId, QString title) {
    const Json body{{"church", json::write(church)},
                    {"title", json::write(title)},
                    {"folderId", json::write(folderIdOrNone(folderId))}};
    return run(makeRemoteCreateFolder(), body);
}

QCoro::Task<bool> CloudApi::removeFile(QString church, QString fileId) {
    // Both arguments are QString, so swapping them would compile unnoticed: the church comes
    // first, then the item. The same holds for removeFolder.
    return run(makeRemoteDeleteFile(church, fileId));
}

QCoro::Task<bool> CloudApi::removeFolder(QString church, QString folderId) {
    return run(makeRemoteDeleteFolder(church, folderId));
}

QCoro::Task<QString> CloudApi::downloadFile(QString church, QString fileId) {
    // The file's id travels under the plain key id, as the folder's does in downloadFolder; the
    // factory chosen is what tells the two requests apart.
    return run(makeRemoteDownloadFile(Json{{"id", json::write(fileId)}, {"church", json::write(church)}}));
}

QCoro::Task<QString> CloudApi::downloadFolder(QString church, QString folderId) {
    return run(makeRemoteDownloadFolder(Json{{"id", json::write(folderId)}, {"church", json::write(church)}}));
}

QCoro::Task<QList<UploadSlot>> CloudApi::generateUrlsUpload(QList<UploadFileData> filesData, QString id, QString type,
                                                            QString typeProfile, std::optional<QString> folderId,
                                                            bool isPrivate) {
    // Starting from Json::array() makes an empty filesData travel as an empty array and not as
    // null. Entries keep the order of the list given.
    Json files = Json::array();
    for (const UploadFileData& f : filesData) files.push_back(f.toMap());
    // files is moved into the body since it isn't needed afterwards. folderId and isPrivate apply
    // to the whole batch, not to single files.
    const Json body{{"id", json::write(id)},
                    {"typeProfile", json::write(typeProfile)},
                    {"type", json::write(type)},
                    {"folderId", json::write(folderId)},
                    {"filesData", std::move(files)},
                    {"isPrivate", isPrivate},
                    {"newVersion", true}};
    return run(makeRemoteGenerateUrlUpload(), body);
}

QCoro::Task<QString> CloudApi::uploadFile(QByteArray bytes, QString filename, QString mediaType, QString mimeType,
                                          QString uploadUrl, std::optional<QString> folderId, bool isPrivate,
                                          UploadProgress onProgress) {
    // The parameters must be built before the return statement, because they read filename, which
    // is moved away there.
    const Json params = detail_cloud_api::uploadParams(mediaType, mimeType, filename, isPrivate, folderId);
    return run(makeRemoteUploadFile(params, uploadUrl), std::move(bytes), std::move(filename), std::move(onProgress));
}

QCoro::Task<QString> CloudApi::uploadFileFromDisk(QString path, QString filename, QString mediaType, QString mimeType,
                                                  QString uploadUrl, std::optional<QString> folderId, bool isPrivate,
                                                  UploadProgress onProgress) {
    const Json params = detail_cloud_api::uploadParams(mediaType, mimeType, filename, isPrivate, folderId);
    // Wrapping the path in FileOnDisk marks the argument as a file to read, where uploadFile
    // passes the bytes themselves. The file therefore has to stay in place until the task has
    // finished.
    return run(makeRemoteUploadFile(params, uploadUrl), FileOnDisk{std::move(path)}, std::move(filename),
               std::move(onProgress));
}

}  // namespace velmar
