/*
 * Binds each sign-in use case to its HTTP method, path and session choice. The e-mail lookups
 * receive their address here, at construction; the other use cases take their data when they are
 * executed.
 */
#include "core/features/auth/data/repositories/auth_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

namespace {
// Gives both GET calls the same "email" parameter.
Json emailQuery(const QString& email) { return Json{{"email", json::toStd(email)}}; }
}  // namespace

RemoteLogin makeRemoteLogin() { return makeUseCase<RemoteLogin>(kPost, "auth/v1/login", {}, kWithoutSession); }
// Sent without the session because the refresh token travels in the body that exec builds.
RemoteRefreshToken makeRefreshToken() {
    return makeUseCase<RemoteRefreshToken>(kPost, "auth/v1/refresh-token", {}, kWithoutSession);
}
RemoteCheckIfUserExists makeRemoteCheckIfUserExistsByEmail(const QString& email) {
    return makeUseCase<RemoteCheckIfUserExists>(kGet, "auth/v1/check-email-exists", emailQuery(email), kWithoutSession);
}
RemoteSendEmailRecoverPassword makeRemoteSendEmailRecoverPassword(const QString& email) {
    return makeUseCase<RemoteSendEmailRecoverPassword>(kGet, "auth/v1/forgot-password", emailQuery(email), kWithoutSession);
}
// This factory and the next leave out kWithoutSession and so take the default of makeUseCase,
// unlike the four above.
RemoteChangePassword makeRemoteChangePassword() {
    return makeUseCase<RemoteChangePassword>(kPost, "auth/v1/redefine-password");
}
RemoteSendEmailVerification makeRemoteSendEmailVerification() {
    return makeUseCase<RemoteSendEmailVerification>(kPost, "auth/v1/send-email-verification");
}

}  // namespace velmar
