#include "core/infra/http/http_adapter.h"

#include "core/infra/http/connectivity_util.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/configs/globals.h"
#include "core/shared/domain/failure.h"
#include "core/shared/domain/http_error.h"
#include "core/shared/utils/jwt_decoder.h"
#include "core/shared/utils/off_thread.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>

#include <memory>

namespace velmar {

namespace {
// Request lines (method and path only) are shown when asked: QT_LOGGING_RULES="velmar.http.info=true".
Q_LOGGING_CATEGORY(lcHttp, "velmar.http", QtWarningMsg)

using namespace http_texts;

std::chrono::milliseconds& timeoutValue() {
    static std::chrono::milliseconds value{59000};
    return value;
}

bool isNonBlank(const std::optional<QString>& text) {
    if (!text) return false;
    const QString t = text->trimmed();
    return !t.isEmpty() && t != QLatin1String("null");
}

struct Reply {
    int status = 500;
    QByteArray body = kConnectFailed.toUtf8();
    QByteArray contentType = "text/plain; charset=utf-8";
};

// Thrown when an attempt got no whole, trustworthy HTTP reply.
struct SendFailed {};

// The errors Qt sets only to restate an HTTP status of 400 or more; any other error means the
// reply itself is broken (cut off, aborted, undecodable) even when a status line came.
bool restatesHttpStatus(QNetworkReply::NetworkError error, int status) {
    if (status < 400) return false;
    switch (error) {
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

std::chrono::milliseconds& queueTimeoutValue() {
    static std::chrono::milliseconds value{120000};
    return value;
}

// Watches one attempt: the wait for a connection, the deadline from the moment the request is on
// the wire (the client sends a few at a time per host, so the others queue), and the bound on
// the reply's size.
struct AttemptGuard {
    qint64 limit = 0;
    bool tooLarge = false;
    bool onWire = false;
    bool queuedTooLong = false;
};

void guardAttempt(QNetworkReply* reply, const std::shared_ptr<AttemptGuard>& guard) {
    auto* queued = new QTimer(reply);
    queued->setSingleShot(true);
    QObject::connect(queued, &QTimer::timeout, reply, [reply, guard] {
        guard->queuedTooLong = true;
        reply->abort();
    });
    queued->start(queueTimeoutValue());
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    auto sent = [guard, queued, deadline] {
        if (guard->onWire) return;
        guard->onWire = true;
        queued->stop();
        deadline->start(timeoutValue());
    };
    // Whichever comes first: a new connection opening, the body going out, or the whole request
    // written on a connection already open.
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, reply, sent);
    QObject::connect(reply, &QNetworkReply::requestSent, reply, sent);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [sent](qint64 bytes, qint64) {
        if (bytes > 0) sent();
    });
    auto overLimit = [reply, guard](qint64 bytes) {
        if (bytes <= guard->limit || guard->tooLarge) return;
        guard->tooLarge = true;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, overLimit, sent] {
        sent();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) overLimit(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, overLimit] { overLimit(reply->bytesAvailable()); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [overLimit](qint64 received, qint64) { overLimit(received); });
}

QCoro::Task<Reply> send(QNetworkAccessManager* client, const QString& method, const QUrl& url,
                        const QList<std::pair<QByteArray, QByteArray>>& headers, const QByteArray* body) {
    if (HttpAdapter::closing()) throw SendFailed{};
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    // Our headers go to the gateway only: a redirect elsewhere is refused, not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    auto guard = std::make_shared<AttemptGuard>();
    guard->limit = DeploymentSettings::maxReplyBytes();
    // Qt's own check for compressed replies would stop legitimate ones well under our bound.
    request.setDecompressedSafetyCheckThreshold(guard->limit);
    QNetworkReply* raw = nullptr;
    if (method == QLatin1String("post")) raw = client->post(request, *body);
    else if (method == QLatin1String("get")) raw = client->get(request);
    else if (method == QLatin1String("put")) raw = client->put(request, *body);
    else if (method == QLatin1String("delete")) raw = client->deleteResource(request);
    else co_return Reply{};
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(raw, [](QNetworkReply* r) { r->deleteLater(); });
    guardAttempt(reply.get(), guard);
    co_await reply.get();
    if (guard->queuedTooLong) {
        qCInfo(lcHttp).noquote() << method << url.path() << "found no free connection in time";
        throw SendFailed{};
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || guard->tooLarge) throw SendFailed{};
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError && !restatesHttpStatus(error, status.toInt())) throw SendFailed{};
    Reply out;
    out.status = status.toInt();
    out.body = reply->readAll();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    co_return out;
}

// The parsed body; discarded when it is no JSON. Free of state, so it may run on any thread.
Json parse(const QByteArray& body, const QByteArray& contentType) {
    const QString text = HttpAdapter::decodeText(body, contentType);
    return Json::parse(text.toStdString(), nullptr, false);
}

// The body as JSON: parsed ahead (large replies, on the pool) or now.
Json decode(const QByteArray& body, const QByteArray& contentType, Json* parsed) {
    Json value = parsed ? std::move(*parsed) : parse(body, contentType);
    if (value.is_discarded()) throw DataFormatError(QString());
    return value;
}

std::optional<QString> messageText(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    const auto it = j.find("message");
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return json::toQString(it->get_ref<const std::string&>());
    return json::toQString(it->dump());
}

std::optional<qint64> codeOf(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    const auto it = j.find("code");
    if (it == j.end()) return std::nullopt;
    if (it->is_number()) {
        // A decimal or an integer beyond qint64 cannot become a code without overflowing: none.
        try {
            return json::readOptTruncatedInt(j, {"code"});
        } catch (const DataFormatError&) {
            return std::nullopt;
        }
    }
    if (it->is_string()) {
        bool ok = false;
        const qint64 v = json::toQString(it->get_ref<const std::string&>()).toLongLong(&ok);
        if (ok) return v;
    }
    return std::nullopt;
}

void signOut() { navigatorKey()->go(startup().logoutRoute, NavigatorKey::Mode::ClearStack); }

HttpAdapter::FailureToast& failureToast() {
    static HttpAdapter::FailureToast toast;
    return toast;
}

HttpAdapter::SessionRenewal& sessionRenewal() {
    static HttpAdapter::SessionRenewal renewal;
    return renewal;
}

bool& closingFlag() {
    static bool closing = false;
    return closing;
}

// Like every navigation of the adapter, only while a screen is there to show it.
void showFailureToast(const QString& message) {
    if (!navigatorKey()->hasContext()) return;
    if (const HttpAdapter::FailureToast& hook = failureToast()) hook(message, 3000);
    else navigatorKey()->showToast(message, 3000);
}

Json forbiddenRules(const Json& j) {
    const std::optional<qint64> code = codeOf(j);
    const std::optional<QString> message = messageText(j);
    if (code == 403 || (message && message->contains(QLatin1String("invalid environment")))) {
        showFailureToast(message.value_or(kAccessDenied));
        signOut();
        if (navigatorKey()->hasContext()) throw SessionRefused();
        throw HttpError(HttpError::forbidden);
    }
    if (code == 4031) throw Failure(message.value_or(kNoPermission));
    if (code == 4032) {
        signOut();
        throw Failure(message.value_or(kWrongParameter));
    }
    if (code == 4033) throw Failure(message.value_or(kWrongCredentials));
    if (code == 4035) {
        signOut();
        throw Failure(message.value_or(kSessionExpired));
    }
    if (isNonBlank(message)) throw Failure(*message);
    throw HttpError(HttpError::forbidden);
}

// One renewal at a time: those who find one running wait for its outcome.
class Renewal : public QObject {
    Q_OBJECT
public:
    bool done = false;
    std::exception_ptr error;
signals:
    void finished();
};

std::shared_ptr<Renewal>& pendingRenewal() {
    static std::shared_ptr<Renewal> pending;
    return pending;
}

QCoro::Task<void> renewOnce() {
    UserSMStore* store = userSM();
    try {
        const HttpAdapter::SessionRenewal renewal = sessionRenewal();
        if (!renewal) throw Failure(kSessionExpired);
        auto call = renewal();
        co_await std::move(call);
        checkUserNotifier()->setValue(store->current());
    } catch (...) {
        store->setCurrentUser(std::nullopt);
        throw;
    }
}

bool tokenNeedsRenewal(const QString& token) {
    try {
        return JwtDecoder::isExpired(token);
    } catch (const JwtFormatError&) {
        // A malformed stored token would fail every call forever: renew it like an expired one.
        return true;
    }
}
}  // namespace

QList<std::pair<QByteArray, QByteArray>> HttpAdapter::requestHeaders() {
    QList<std::pair<QByteArray, QByteArray>> headers;
    headers.reserve(9);
    auto add = [&headers](const char* name, const QByteArray& value) { headers.append({QByteArray(name), value}); };
    add("accept", "application/json");
    add("Content-Type", "application/json");
    add("X-Velmar-Version", QByteArray::number(startup().apiVersion));
    add("X-Velmar-Language", "pt_BR");
    add("X-Velmar-Origin", startup().appOrigin.toUtf8());
    add("X-Velmar-Api-Key", DeploymentSettings::apiKey().toUtf8());
    const std::optional<User>& user = userSM()->current();
    const std::optional<ChurchIdentity>& church = churchSM()->current();
    add("X-Velmar-User", user ? user->id.toUtf8() : QByteArray("null"));
    add("X-Velmar-Church", church ? church->id.toUtf8() : QByteArray("null"));
    if (user && isNonBlank(user->accessToken)) add("Authorization", "Bearer " + user->accessToken->toUtf8());
    return headers;
}

HttpAdapter::HttpAdapter(QNetworkAccessManager* client) : m_client(client) {}

std::chrono::milliseconds HttpAdapter::attemptTimeout() { return timeoutValue(); }
void HttpAdapter::setAttemptTimeout(std::chrono::milliseconds timeout) { timeoutValue() = timeout; }
std::chrono::milliseconds HttpAdapter::queueTimeout() { return queueTimeoutValue(); }
void HttpAdapter::setQueueTimeout(std::chrono::milliseconds timeout) { queueTimeoutValue() = timeout; }

Json HttpAdapter::handleResponse(int status, const QByteArray& body, const QByteArray& contentType) {
    return respond(status, body, contentType, nullptr);
}

Json HttpAdapter::respond(int status, const QByteArray& body, const QByteArray& contentType, Json* parsed) {
    const bool empty = body.isEmpty();
    const QString unavailable = startup().devGateway ? kUnavailableDev : kUnavailable;
    switch (status) {
    case 200:
    case 201:
    case 204:
        if (empty) return nullptr;
        return decode(body, contentType, parsed);
    case 400:
        if (empty) throw HttpError(HttpError::badRequest);
        return decode(body, contentType, parsed);
    case 401:
        if (empty) throw HttpError(HttpError::unauthorized);
        return decode(body, contentType, parsed);
    case 403:
        if (empty) throw HttpError(HttpError::forbidden);
        return forbiddenRules(decode(body, contentType, parsed));
    case 404:
        if (empty) throw Failure(unavailable);
        return decode(body, contentType, parsed);
    case 406:
        if (empty) throw HttpError(HttpError::notAcceptable);
        return decode(body, contentType, parsed);
    default:
        if (empty) throw Failure(unavailable);
        throw Failure(kTryAgain);
    }
}

void HttpAdapter::setSessionRenewal(SessionRenewal renewal) { sessionRenewal() = std::move(renewal); }
void HttpAdapter::setFailureToast(FailureToast toast) { failureToast() = std::move(toast); }
bool HttpAdapter::closing() { return closingFlag(); }
void HttpAdapter::setClosing(bool closing) { closingFlag() = closing; }

QCoro::Task<void> HttpAdapter::newToken() {
    if (std::shared_ptr<Renewal> running = pendingRenewal()) {
        if (!running->done) co_await qCoro(running.get(), &Renewal::finished);
        if (running->error) std::rethrow_exception(running->error);
        co_return;
    }
    auto renewal = std::make_shared<Renewal>();
    pendingRenewal() = renewal;
    try {
        auto call = renewOnce();
        co_await std::move(call);
    } catch (...) {
        renewal->error = std::current_exception();
    }
    renewal->done = true;
    pendingRenewal().reset();
    emit renewal->finished();
    if (renewal->error) std::rethrow_exception(renewal->error);
}

QCoro::Task<Json> HttpAdapter::request(QString method, QString url, Json body, RequestOptions options) const {
    QNetworkAccessManager* const client = m_client;  // the adapter may be gone while the call waits
    const QUrl target(url);
    qCInfo(lcHttp).noquote() << method << target.path();
    // Shutting down: nothing is probed, renewed or sent, and the caller ends at once.
    if (closing()) throw Failure(kConnectFailed);

    auto probe = ConnectivityUtil::isConnected();
    if (!(co_await std::move(probe))) {
        navigatorKey()->go(QStringLiteral("/offline-mode"), NavigatorKey::Mode::Replace);
        throw Failure(kOffline);
    }

    if (!options.ignoreToken) {
        const std::optional<User>& user = userSM()->current();
        if (user && isNonBlank(user->accessToken) && tokenNeedsRenewal(*user->accessToken)) {
            // Only the caller that started the renewal signs the user out; the others share its outcome.
            const bool leader = !pendingRenewal();
            try {
                auto renewal = newToken();
                co_await std::move(renewal);
            } catch (...) {
                if (leader) {
                    signOut();
                    showFailureToast(kSessionExpired);
                }
                // With a screen, the toast has told the user (the leader's, for those who waited).
                if (navigatorKey()->hasContext()) throw SessionExpired(kSessionExpired);
                throw Failure(kSessionExpired);
            }
        }
    }

    const QList<std::pair<QByteArray, QByteArray>> headers = requestHeaders();
    const QByteArray payload = body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump());

    Reply reply;
    try {
        auto attempt = send(client, method, target, headers, &payload);
        reply = co_await std::move(attempt);
    } catch (const SendFailed&) {
        qCInfo(lcHttp).noquote() << method << target.path() << "failed to connect";
        throw Failure(kConnectFailed);
    }
    if (reply.status == 500 && reply.body.contains(kTransientMarker)) {
        try {
            auto again = send(client, method, target, headers, &payload);
            reply = co_await std::move(again);
        } catch (const SendFailed&) {
            throw Failure(kResendFailed);
        }
    }
    // A large body is parsed on the pool, so the window keeps answering; the status rules
    // (which may navigate and toast) still run here.
    constexpr qsizetype kLargeBody = 64 * 1024;
    if (reply.body.size() < kLargeBody) co_return handleResponse(reply.status, reply.body, reply.contentType);
    // Handed back by pointer: a large value is never copied on this thread.
    auto parsing = runOffThread([body = reply.body, type = reply.contentType] {
        return std::make_shared<Json>(parse(body, type));
    });
    const std::shared_ptr<Json> parsed = co_await std::move(parsing);
    co_return respond(reply.status, reply.body, reply.contentType, parsed.get());
}

}  // namespace velmar

#include "http_adapter.moc"
