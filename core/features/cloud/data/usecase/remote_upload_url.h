#pragma once

#include "core/shared/data/remote_use_case.h"

#include <QList>
#include <QMap>
#include <QString>

namespace velmar {

// One pre-signed upload slot: {"fileId", "url", "mediaType", "mimeType"}.
using UploadSlot = QMap<QString, QString>;

// POST "cloud/v1/get-upload-url": one upload slot per requested file.
class RemoteUploadUrl {
public:
    explicit RemoteUploadUrl(RemoteRaw call) : m_call(std::move(call)) {}
    QCoro::Task<QList<UploadSlot>> exec(Json params) const;

private:
    RemoteRaw m_call;
};

}  // namespace velmar
