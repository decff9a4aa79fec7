#include "core/features/auth/data/repositories/auth_factories.h"

#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"

namespace velmar {

namespace {
Json emailQuery(const QString& email) { return Json{{"email", email.toStdString()}}; }
}  // namespace

RemoteLogin makeRemoteLogin() { return {makeHttpAdapter(), makeApiUrl(QStringLiteral("auth/v1/login"))}; }

RemoteRefreshToken makeRefreshToken() {
    return {makeHttpAdapter(), makeApiUrl(QStringLiteral("auth/v1/refresh-token"))};
}

RemoteCheckIfUserExists makeRemoteCheckIfUserExistsByEmail(const QString& email) {
    return {makeHttpAdapter(), makeApiUrl(QStringLiteral("auth/v1/check-email-exists"), emailQuery(email))};
}

RemoteSendEmailRecoverPassword makeRemoteSendEmailRecoverPassword(const QString& email) {
    return {makeHttpAdapter(), makeApiUrl(QStringLiteral("auth/v1/forgot-password"), emailQuery(email)),
            QStringLiteral("get"), {.ignoreToken = true}};
}

RemoteChangePassword makeRemoteChangePassword() {
    return {makeHttpAdapter(), makeApiUrl(QStringLiteral("auth/v1/redefine-password"))};
}

RemoteSendEmailVerification makeRemoteSendEmailVerification() {
    return {makeHttpAdapter(), makeApiUrl(QStringLiteral("auth/v1/send-email-verification")), QStringLiteral("post")};
}

}  // namespace velmar
