/*
 * Carries out sign-in, session renewal and the e-mail check by sending a request and turning the
 * reply into domain objects. Sign-in and renewal read the user from the message and the tokens
 * from "extra" with one shared helper. Renewal also replaces the shared current user and notifies
 * listeners, whereas sign-in just returns the user and leaves that to its caller.
 */
#include "core/features/auth/data/usecase/remote_auth_use_cases.h"

#include "core/shared/configs/globals.h"
#include "core/shared/domain/domain_error.h"
#include "core/shared/services/device_info_service.h"

#include <QByteArray>

namespace velmar {

User userWithSessionTokens(const Json& reply) {
    User user = User::fromMap(envelope::message(reply));
    const auto extra = reply.find("extra");
    // A missing or non-object "extra" fails the whole reply, yet the two tokens inside are read as
    // optional.
    if (extra == reply.end() || !extra->is_object()) throw DataFormatError(QStringLiteral("extra"));
    return user.withTokens(json::readOptText(*extra, {"accessToken"}), json::readOptText(*extra, {"refreshToken"}));
}

// Nothing of this object is read here after the wait, so no copy is taken as in the renewal below.
QCoro::Task<User> RemoteLogin::exec(LoginParams params) const {
    auto call = send(params.toMap());
    const Json reply = co_await std::move(call);
    co_return userWithSessionTokens(reply);
}

QCoro::Task<User> RemoteRefreshToken::exec() const {
    // Copied before the first wait: the use case may be gone by then.
    const RemoteRefreshToken self = *this;
    // A reference into shared state, so the token is copied out on the next statement, before any
    // wait could let the current user change.
    const std::optional<User>& current = userSM()->current();
    // Without a refresh token the service gets JSON null, not the text "null".
    const Json refresh = current && current->refreshToken ? Json(current->refreshToken->toStdString()) : Json(nullptr);
    auto agent = DeviceInfoService::getUserAgent();
    const QString userAgent = co_await std::move(agent);
    auto device = DeviceInfoService::generateDeviceId();
    const QString did = co_await std::move(device);
    const Json body{{"refreshToken", refresh},
                    {"userAgent", userAgent.toStdString()},
                    {"did", did.toStdString()}};
    auto call = self.send(body);
    const Json reply = co_await std::move(call);
    // Parsing comes before any shared state is touched: a malformed reply throws here and the old
    // user stays current.
    const User user = userWithSessionTokens(reply);
    // The user is stored before the notification, so a listener that reads userSM() in response
    // finds the renewed tokens.
    userSM()->setCurrentUser(user);
    checkUserNotifier()->setValue(user);
    co_return user;
}

QCoro::Task<CheckIfUserExistsParams> RemoteCheckIfUserExists::exec() const {
    // The e-mail was bound by the factory, so the body is null.
    auto call = send(nullptr);
    const Json reply = co_await std::move(call);
    const Json& message = envelope::message(reply);
    json::requireObject(message, "message");
    const std::optional<QString> hash = json::readOptText(message, {"hash"});
    if (!hash) throw DataFormatError(QStringLiteral("hash"));
    // Strict decoding: a stray character yields an error instead of being skipped, and is reported
    // as a format error.
    const auto decoded = QByteArray::fromBase64Encoding(hash->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw DataFormatError(QStringLiteral("hash"));
    // Parsing without exceptions gives a discarded value on bad JSON, which the next check turns
    // into the same DataFormatError.
    const Json token = Json::parse(decoded.decoded.toStdString(), nullptr, false);
    if (token.is_discarded() || !token.is_object()) throw DataFormatError(QStringLiteral("hash"));
    const std::optional<double> request = json::readOptDouble(token, {"request"});
    const std::optional<double> valid = json::readOptDouble(token, {"valid"});
    // Both numbers must be present and match exactly. With an offset of 5, for example, request
    // 100 needs valid 105; 104 or a missing number ends as accountNotFound, not as a format error.
    if (!request || !valid || *valid != *request + DeploymentSettings::emailCheckOffset())
        throw DomainError(DomainError::accountNotFound);
    // The token's accountCompleted replaces the message's userExists: true in the message with
    // false in the token gives false.
    co_return CheckIfUserExistsParams::fromMap(message).copyWith(json::readBool(token, {"accountCompleted"}));
}

}  // namespace velmar
