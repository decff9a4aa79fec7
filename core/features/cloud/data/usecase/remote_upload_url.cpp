#include "core/features/cloud/data/usecase/remote_upload_url.h"

namespace velmar {

QList<UploadSlot> UploadSlotsOf::convert(const Json& reply) {
    const Json& message = envelope::message(reply);
    if (!message.is_array()) throw DataFormatError(QStringLiteral("message"));
    QList<UploadSlot> found;
    for (const Json& entry : message) {
        if (!entry.is_object()) throw DataFormatError(QStringLiteral("message"));
        UploadSlot one;
        for (const auto& [key, value] : entry.items()) {
            if (value.is_null()) continue;
            one.insert(json::toQString(key), json::toQString(value.is_string() ? value.get<std::string>() : value.dump()));
        }
        found.append(one);
    }
    return found;
}

}  // namespace velmar
