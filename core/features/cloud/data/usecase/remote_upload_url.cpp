/*
 * Awaits one remote call and turns the reply's array of objects into text maps, refusing the whole
 * reply if one entry is not an object.
 */
#include "core/features/cloud/data/usecase/remote_upload_url.h"

#include "core/main/factories/http/make_api_url.h"

namespace velmar {

QCoro::Task<QList<UploadSlot>> RemoteUploadUrl::exec(Json params) const {
    // This copy lives in the coroutine frame, so the use case object may be gone before the reply
    // arrives.
    const RemoteRaw call = m_call;
    auto task = call.exec(std::move(params));
    const Json message = co_await std::move(task);
    if (!message.is_array()) throw DataFormatError(QStringLiteral("message"));
    QList<UploadSlot> uploadSlots;
    for (const Json& entry : message) {
        if (!entry.is_object()) throw DataFormatError(QStringLiteral("message"));
        UploadSlot slot;
        for (const auto& [key, value] : entry.items())
            slot.insert(QString::fromStdString(key), QString::fromStdString(parameterText(value)));
        uploadSlots << slot;
    }
    co_return uploadSlots;
}

}  // namespace velmar
