#pragma once

#include "core/infra/http/http_adapter.h"
#include "core/shared/data/list_response.h"
#include "core/shared/domain/failure.h"
#include "core/shared/utils/off_thread.h"

#include <QList>
#include <QString>

namespace velmar {

namespace envelope {
// Throws the envelope's message when "error" is true (a type error when that message is no text).
void throwIfError(const Json& reply);
// The envelope's "message"; a null reply or one without it fails the call.
const Json& message(const Json& reply);
// A reply whose message (or its page's items) holds many records: converting it would hold the
// window's thread for a noticeable time.
bool isLarge(const Json& reply);
}  // namespace envelope

// What exec makes of the envelope, one shape per kind of result.
template <typename T>
struct RecordOf {
    using Result = T;
    static T convert(const Json& reply) { return T::fromMap(envelope::message(reply)); }
};
template <typename T>
struct PageOf {
    using Result = ListResponse<T>;
    static Result convert(const Json& reply) { return Result::fromMap(envelope::message(reply)); }
};
// A plain list, element by element.
template <typename T>
struct ListOf {
    using Result = QList<T>;
    static Result convert(const Json& reply) { return fromArray(envelope::message(reply)); }
    static Result fromArray(const Json& list) {
        if (!list.is_array()) throw DataFormatError(QStringLiteral("message"));
        Result out;
        out.reserve(static_cast<qsizetype>(list.size()));
        for (const Json& element : list) out.append(T::fromMap(element));
        return out;
    }
};
// The list under "message", or under "message.items" when the message is a page.
template <typename T>
struct ListOrItemsOf {
    using Result = QList<T>;
    static Result convert(const Json& reply) {
        const Json& m = envelope::message(reply);
        if (m.is_object() && m.contains("items")) return ListOf<T>::fromArray(m["items"]);
        return ListOf<T>::fromArray(m);
    }
};
// True for an empty reply, false when a body came back.
struct EmptyIsTrue {
    using Result = bool;
    static bool convert(const Json& reply) { return reply.is_null(); }
};
// The message as it came.
struct RawMessage {
    using Result = Json;
    static Json convert(const Json& reply) { return envelope::message(reply); }
};
// The message as a text (download links, short messages).
struct TextMessage {
    using Result = QString;
    static QString convert(const Json& reply) {
        const Json& m = envelope::message(reply);
        if (!m.is_string()) throw DataFormatError(QStringLiteral("message"));
        return json::toQString(m.get_ref<const std::string&>());
    }
};

// One call to one endpoint: the adapter, the URL (query included), the method and the
// request options are fixed when the factory builds it; a body, when the call has one, is
// given to exec. Use cases with a reading of their own derive from it.
class RemoteEndpoint {
public:
    RemoteEndpoint(HttpAdapter client, QString url, QString method, RequestOptions options = {})
        : client(client), url(std::move(url)), method(std::move(method)), options(options) {}

    const HttpAdapter client;
    const QString url;
    const QString method;
    const RequestOptions options;

protected:
    // The reply, once an error envelope has been thrown. Everything is copied into the call:
    // the use case may be gone while it waits.
    QCoro::Task<Json> send(Json body, QString otherMethod = {}) const {
        return sendCopy(client, otherMethod.isEmpty() ? method : otherMethod, url, std::move(body), options);
    }

private:
    static QCoro::Task<Json> sendCopy(HttpAdapter adapter, QString method, QString url, Json body,
                                      RequestOptions options);
};

template <typename Shape>
class RemoteUseCase : public RemoteEndpoint {
public:
    using Result = typename Shape::Result;
    using RemoteEndpoint::RemoteEndpoint;

    QCoro::Task<Result> exec(Json body = nullptr) const { return read(send(std::move(body))); }

private:
    // The reply converted: small ones at once, large ones on the shared pool, so the window
    // keeps answering while thousands of records are read; the result (or the failure) comes
    // back to the caller's thread.
    static QCoro::Task<Result> read(QCoro::Task<Json> call) {
        Json reply = co_await std::move(call);
        if (!envelope::isLarge(reply)) co_return Shape::convert(reply);
        auto converting = runOffThread([reply = std::move(reply)] { return Shape::convert(reply); });
        co_return co_await std::move(converting);
    }
};

template <typename T> using RemoteRecord = RemoteUseCase<RecordOf<T>>;
template <typename T> using RemotePage = RemoteUseCase<PageOf<T>>;
template <typename T> using RemoteList = RemoteUseCase<ListOf<T>>;
using RemoteEmptyIsTrue = RemoteUseCase<EmptyIsTrue>;
using RemoteRaw = RemoteUseCase<RawMessage>;
using RemoteDownloadLink = RemoteUseCase<TextMessage>;

}  // namespace velmar
