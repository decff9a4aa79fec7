#pragma once

#include "core/features/permission/domain/entities/permission_records.h"
#include "core/shared/data/remote_use_case.h"

#include <optional>

namespace velmar {

// A save's reply: the service's confirmation under "message.msg", when it sends one. An empty
// body fails like any reply that cannot be read.
struct OptionalMsg {
    using Result = std::optional<QString>;
    static Result convert(const Json& reply) {
        if (!reply.is_object()) throw DataFormatError(QStringLiteral("message"));
        if (!reply.contains("message")) return std::nullopt;
        const Json& m = reply["message"];
        if (m.is_null()) return std::nullopt;
        if (!m.is_object()) throw DataFormatError(QStringLiteral("message"));
        return json::readOptText(m, {"msg"});
    }
};

// The domain's two shapes: a list of rights, and a save.
template <typename T>
using ListPermission = RemoteUseCase<ListOrItemsOf<T>>;
using SavePermissions = RemoteUseCase<OptionalMsg>;

using RemoteListPermissionResource = ListPermission<PermissionResource>;
using RemoteListPermissionPeople = ListPermission<PermissionPeople>;
using RemoteSavePermissions = SavePermissions;

}  // namespace velmar
