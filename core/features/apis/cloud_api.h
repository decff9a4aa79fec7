#pragma once

#include "core/features/cloud/data/usecase/remote_cloud_use_cases.h"
#include "core/features/cloud/data/usecase/remote_upload_file.h"
#include "core/features/cloud/data/usecase/remote_upload_url.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// One file to ask an upload address for.
struct UploadFileData {
    QString fileId;     // a new random (version 4) identifier
    QString mediaType;  // "image"
    QString mimeType;   // "image/png"
    QString fileName;
    Json toMap() const;
};

// What a file list is narrowed and ordered by; none travels as null.
struct CloudFileFilters {
    std::optional<QStringList> mediaTypes;  // "IMAGE", "VIDEO", ...
    std::optional<QString> searchQuery;
    std::optional<QString> sortField;  // "displayName", "updatedDate", "sizeInBytes"
    std::optional<QString> sortOrder;  // "ASC", "DESC"
};

// The church's cloud drive: folders and files by cursor pages, folder creation, removals,
// download links and uploads (first the pre-signed addresses, then the file to one of them).
// A folder id that is empty, blank or the text "null" means the top level and travels as null.
class CloudApi {
public:
    // Query {church, folderId, cursor, limit: 30, ascending}; no cursor for the first page.
    QCoro::Task<ListResponseMedia<CloudFolder>> listFolders(bool ascending, QString church,
                                                           std::optional<QString> cursor,
                                                           std::optional<QString> folderId);
    // Body {church, folderId, cursor, limit: 30, mediaTypes, searchQuery, sortField, sortOrder, context: null}.
    QCoro::Task<ListResponseMedia<CloudFile>> listFiles(QString church, std::optional<QString> cursor,
                                                       std::optional<QString> folderId, CloudFileFilters filters = {});
    // Body {church, title, folderId} (folderId: the parent, null at the top level).
    QCoro::Task<CloudFolder> newFolder(QString church, std::optional<QString> folderId, QString title);
    QCoro::Task<bool> removeFile(QString church, QString fileId);
    QCoro::Task<bool> removeFolder(QString church, QString folderId);
    // The download link, as text.
    QCoro::Task<QString> downloadFile(QString church, QString fileId);
    QCoro::Task<QString> downloadFolder(QString church, QString folderId);

    // Body {id, typeProfile, type, folderId, filesData, isPrivate, newVersion: true}.
    QCoro::Task<QList<UploadSlot>> generateUrlsUpload(QList<UploadFileData> filesData, QString id, QString type,
                                                      QString typeProfile, std::optional<QString> folderId = {},
                                                      bool isPrivate = false);
    // The stored file's address. The upload address gets origin=app, mediaType, mimeType,
    // filename, isPrivate and folderId ("null" when none), in that order.
    QCoro::Task<QString> uploadFile(QByteArray bytes, QString filename, QString mediaType, QString mimeType,
                                    QString uploadUrl, std::optional<QString> folderId = {}, bool isPrivate = false,
                                    UploadProgress onProgress = {});
    // The same, streamed from the file at `path` (large files never sit whole in memory).
    QCoro::Task<QString> uploadFileFromDisk(QString path, QString filename, QString mediaType, QString mimeType,
                                            QString uploadUrl, std::optional<QString> folderId = {},
                                            bool isPrivate = false, UploadProgress onProgress = {});

    // None for an empty or blank id and for the text "null".
    static std::optional<QString> folderIdOrNone(const std::optional<QString>& folderId);
};

}  // namespace velmar
