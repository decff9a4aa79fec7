/*
 * Runs the two steps of a cloud upload as coroutines: one asks the API for upload slots, the other
 * sends a file's bytes to an address supplied by the caller. Both take their arguments by value,
 * so these live in the coroutine frame and survive the wait even if the caller's own variables are
 * gone.
 */
#include "core/features/cloud/cloud_upload_api.h"

namespace velmar {

namespace {
// An absent text becomes JSON null, so the "folderId" key is still sent when there is no folder.
Json optionalText(const std::optional<QString>& value) {
    return value ? Json(value->toStdString()) : Json(nullptr);
}
}  // namespace

QCoro::Task<QList<UploadSlot>> CloudUploadApi::generateUrlsUpload(Json filesData, QString id, QString type,
                                                                 QString typeProfile, std::optional<QString> folderId,
                                                                 bool isPrivate) {
    Json body = Json::object();
    body["id"] = id.toStdString();
    body["typeProfile"] = typeProfile.toStdString();
    body["type"] = type.toStdString();
    body["folderId"] = optionalText(folderId);
    body["filesData"] = std::move(filesData);
    body["isPrivate"] = isPrivate;
    body["newVersion"] = true;
    // Held as a named local so that it outlives the wait on its task below.
    const RemoteUploadUrl useCase = makeRemoteGenerateUrlUpload();
    auto task = useCase.exec(std::move(body));
    QList<UploadSlot> uploadSlots = co_await std::move(task);
    co_return uploadSlots;
}

QCoro::Task<QString> CloudUploadApi::uploadFile(QByteArray bytes, QString filename, QString mediaType,
                                                QString mimeType, QString address, std::optional<QString> folderId,
                                                bool isPrivate, RemoteUploadFile::Progress onProgress) {
    Json params = Json::object();
    params["mediaType"] = mediaType.toStdString();
    params["mimeType"] = mimeType.toStdString();
    // Copied into the parameters here because the name itself is moved into the upload call
    // further down.
    params["filename"] = filename.toStdString();
    params["isPrivate"] = isPrivate;
    params["folderId"] = optionalText(folderId);
    const RemoteUploadFile useCase = makeRemoteUploadFile(params, address);
    auto task = useCase.exec(std::move(bytes), std::move(filename), std::move(onProgress));
    QString stored = co_await std::move(task);
    co_return stored;
}

}  // namespace velmar
