#pragma once

#include "core/features/cloud/data/repositories/cloud_upload_factories.h"

#include <optional>

namespace velmar {

// The two-step upload of the cloud facade: ask for pre-signed addresses, then post each file.
class CloudUploadApi {
public:
    // filesData: one {"fileId", "mediaType", "mimeType", "fileName"} per file.
    static QCoro::Task<QList<UploadSlot>> generateUrlsUpload(Json filesData, QString id, QString type,
                                                             QString typeProfile,
                                                             std::optional<QString> folderId = std::nullopt,
                                                             bool isPrivate = false);
    // The stored file's address.
    static QCoro::Task<QString> uploadFile(QByteArray bytes, QString filename, QString mediaType, QString mimeType,
                                           QString address, std::optional<QString> folderId = std::nullopt,
                                           bool isPrivate = false, RemoteUploadFile::Progress onProgress = {});
};

}  // namespace velmar
