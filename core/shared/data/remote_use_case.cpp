/*
 * Sends an endpoint's request and checks the envelope that comes back. sendCopy returns the whole
 * reply once it is known not to be an error; the result shapes then take "message" out of it, and
 * isLarge tells the caller where to convert it.
 */
#include "core/shared/data/remote_use_case.h"

namespace velmar::envelope {

void throwIfError(const Json& reply) {
    if (!reply.is_object()) return;
    const auto error = reply.find("error");
    // Only a boolean true marks an error; an absent key, false or the text "true" passes.
    if (error == reply.end() || !error->is_boolean() || !error->get<bool>()) return;
    const auto message = reply.find("message");
    if (message == reply.end() || !message->is_string()) throw DataFormatError(QStringLiteral("message"));
    throw Failure(json::toQString(message->get_ref<const std::string&>()));
}

// The result refers into the reply, which must outlive it.
const Json& message(const Json& reply) {
    if (reply.is_null()) throw DataFormatError(QString());
    if (!reply.is_object()) throw DataFormatError(QStringLiteral("message"));
    const auto it = reply.find("message");
    if (it == reply.end()) throw DataFormatError(QStringLiteral("message"));
    return *it;
}

bool isLarge(const Json& reply) {
    constexpr size_t kManyRecords = 200;
    if (!reply.is_object()) return false;
    const auto m = reply.find("message");
    if (m == reply.end()) return false;
    // A list of 199 records is small, one of 200 is large.
    if (m->is_array()) return m->size() >= kManyRecords;
    if (!m->is_object()) return false;
    const auto items = m->find("items");
    return items != m->end() && items->is_array() && items->size() >= kManyRecords;
}

}  // namespace velmar::envelope

namespace velmar {

QCoro::Task<Json> RemoteEndpoint::sendCopy(HttpAdapter adapter, QString method, QString url, Json body,
                                           RequestOptions options) {
    // Started into a local before it is awaited: temporaries inside a co_await expression are
    // mishandled by the compiler we build with.
    auto call = adapter.request(method, url, std::move(body), options);
    Json reply = co_await std::move(call);
    envelope::throwIfError(reply);
    co_return reply;
}

}  // namespace velmar
