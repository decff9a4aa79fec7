#include "core/shared/data/remote_delete.h"

#include "core/shared/data/remote_use_case.h"

namespace velmar {

QCoro::Task<bool> RemoteDelete::exec(Json body, QString method) const {
    const HttpAdapter adapter = client;  // the use case may be gone while the call waits
    auto call = adapter.request(method, url, std::move(body));
    const Json reply = co_await std::move(call);
    if (reply.is_null()) co_return true;
    envelope::throwIfError(reply);
    const bool is204 = reply.is_object() && reply.contains("code") && reply["code"].is_number() && reply["code"] == 204;
    if (is204) co_return true;
    co_return reply.is_object() && reply.contains("message") && reply["message"].is_boolean() &&
        reply["message"].get<bool>();
}

}  // namespace velmar
