#pragma once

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

// The cloud drive's uploads: first the pre-signed addresses, then the file to one of them.
class CloudApi {
public:
    // Body {id, typeProfile, type, folderId, filesData, isPrivate, newVersion: true}.
    QCoro::Task<QList<UploadSlot>> generateUrlsUpload(QList<UploadFileData> filesData, QString id, QString type,
                                                      QString typeProfile, std::optional<QString> folderId = {},
                                                      bool isPrivate = false);
    // The stored file's address. The upload address gets origin=app, mediaType, mimeType,
    // filename, isPrivate and folderId ("null" when none), in that order.
    QCoro::Task<QString> uploadFile(QByteArray bytes, QString filename, QString mediaType, QString mimeType,
                                    QString uploadUrl, std::optional<QString> folderId = {}, bool isPrivate = false,
                                    UploadProgress onProgress = {});
};

}  // namespace velmar
