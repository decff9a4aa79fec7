#pragma once

#include "core/shared/data/remote_use_case.h"

#include <QList>
#include <QMap>
#include <QString>

namespace velmar {

// One upload slot per requested file: {"fileId", "url", "mediaType", "mimeType"}; "url" is
// the pre-signed upload address of that file.
using UploadSlot = QMap<QString, QString>;

struct UploadSlotsOf {
    using Result = QList<UploadSlot>;
    static Result convert(const Json& reply);
};

// POST "cloud/v1/get-upload-url": the parameter map as the JSON body.
using RemoteUploadUrl = RemoteUseCase<UploadSlotsOf>;

}  // namespace velmar
