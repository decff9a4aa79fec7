#include "core/features/apis/cloud_api.h"

#include "core/features/cloud/data/repositories/cloud_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

Json UploadFileData::toMap() const {
    return Json{{"fileId", json::write(fileId)},
                {"mediaType", json::write(mediaType)},
                {"mimeType", json::write(mimeType)},
                {"fileName", json::write(fileName)}};
}

QCoro::Task<QList<UploadSlot>> CloudApi::generateUrlsUpload(QList<UploadFileData> filesData, QString id, QString type,
                                                            QString typeProfile, std::optional<QString> folderId,
                                                            bool isPrivate) {
    Json files = Json::array();
    for (const UploadFileData& f : filesData) files.push_back(f.toMap());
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
    const Json params{{"mediaType", json::write(mediaType)},
                      {"mimeType", json::write(mimeType)},
                      {"filename", json::write(filename)},
                      {"isPrivate", isPrivate},
                      {"folderId", json::write(folderId)}};
    return run(makeRemoteUploadFile(params, uploadUrl), std::move(bytes), std::move(filename), std::move(onProgress));
}

}  // namespace velmar
