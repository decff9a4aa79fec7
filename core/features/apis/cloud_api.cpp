#include "core/features/apis/cloud_api.h"

#include "core/features/cloud/data/repositories/cloud_factories.h"

namespace velmar {

Json UploadFileData::toMap() const {
    Json map = Json::object();
    map["fileId"] = fileId.toStdString();
    map["mediaType"] = mediaType.toStdString();
    map["mimeType"] = mimeType.toStdString();
    map["fileName"] = fileName.toStdString();
    return map;
}

static Json textOrNull(const std::optional<QString>& value) {
    return value ? Json(value->toStdString()) : Json(nullptr);
}

QCoro::Task<QList<UploadSlot>> CloudApi::generateUrlsUpload(QList<UploadFileData> filesData, QString id, QString type,
                                                            QString typeProfile, std::optional<QString> folderId,
                                                            bool isPrivate) {
    Json files = Json::array();
    for (const UploadFileData& f : filesData) files.push_back(f.toMap());
    Json body = Json::object();
    body["id"] = id.toStdString();
    body["typeProfile"] = typeProfile.toStdString();
    body["type"] = type.toStdString();
    body["folderId"] = textOrNull(folderId);
    body["filesData"] = std::move(files);
    body["isPrivate"] = isPrivate;
    body["newVersion"] = true;
    const RemoteUploadUrl useCase = makeRemoteGenerateUrlUpload();
    auto call = useCase.exec(std::move(body));
    co_return co_await std::move(call);
}

QCoro::Task<QString> CloudApi::uploadFile(QByteArray bytes, QString filename, QString mediaType, QString mimeType,
                                          QString uploadUrl, std::optional<QString> folderId, bool isPrivate,
                                          UploadProgress onProgress) {
    Json params = Json::object();
    params["mediaType"] = mediaType.toStdString();
    params["mimeType"] = mimeType.toStdString();
    params["filename"] = filename.toStdString();
    params["isPrivate"] = isPrivate;
    params["folderId"] = textOrNull(folderId);
    const RemoteUploadFile useCase = makeRemoteUploadFile(params, uploadUrl);
    auto call = useCase.exec(std::move(bytes), std::move(filename), std::move(onProgress));
    co_return co_await std::move(call);
}

}  // namespace velmar
