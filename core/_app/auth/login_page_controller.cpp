/*
 * Signs a user in with a password for the address that the e-mail check passed along. login() runs
 * strictly in order: encrypt the password, collect the user agent and device id, call the service,
 * store the session, leave the flow. An exception at one step skips the rest, and its message goes
 * to the line under the field. forgotPassword() needs only the address and passes the same record
 * on to the next page.
 */
#include "core/_app/auth/login_page_controller.h"

#include "core/_app/auth/auth_flow.h"
#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/services/device_info_service.h"
#include "core/shared/utils/password_encryption.h"

namespace velmar::auth {


LoginPageController::LoginPageController(QObject* parent) : PageController(parent) {}

LoginPageController::~LoginPageController() { m_password.fill(QLatin1Char('\0')); }

void LoginPageController::setRecord(const QVariant& record) {
    // A variant of another type yields a default-constructed record here, not an error.
    m_params = record.value<CheckIfUserExistsParams>();
    emit recordChanged();
}

QString LoginPageController::greeting() const {
    const qsizetype at = m_params.email.indexOf(QLatin1Char('@'));
    return QStringLiteral("Olá, ") + (at < 0 ? m_params.email : m_params.email.left(at));
}

void LoginPageController::setPassword(const QString& password) {
    if (password == m_password) return;
    m_password = password;
    emit passwordChanged();
    setError({});
}

void LoginPageController::setError(const QString& error) {
    if (error == m_error) return;
    m_error = error;
    emit errorChanged();
}

void LoginPageController::toggleObscure() {
    m_obscure = !m_obscure;
    emit obscureChanged();
}

void LoginPageController::login() {
    // Counts UTF-16 code units: seven are refused on the spot, with no request made, and eight go
    // through.
    if (m_password.size() < 8) {
        setError(QStringLiteral("Senha muito curta"));
        return;
    }
    // The inputs are copied before the first wait, so edits made while the request runs do not
    // reach it.
    const QString password = m_password;
    const QString email = m_params.email;
    const std::optional<QString> redirect = redirectOf(m_query);
    RunOptions options{.presentation = Presentation::Silent, .overlay = true};
    // A refused sign-in is told under the password field.
    options.onError = [this](const QString& message) { setError(message); };
    run([this, password, email, redirect](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto encrypting = encriptarTexto(password);
        const QString encrypted = co_await std::move(encrypting);
        auto agent = DeviceInfoService::getUserAgent();
        const QString userAgent = co_await std::move(agent);
        auto device = DeviceInfoService::generateDeviceId();
        const QString did = co_await std::move(device);
        // Not through the guard: a signed-in user's session is stored even when the page closed meanwhile.
        auto signingIn = Api::auth().login(did, email, encrypted, userAgent);
        const User user = co_await std::move(signingIn);
        // The emit touches this object, which may be gone after the waits above, so the guard is
        // asked first.
        if (guard.alive()) emit autofillFinished();
        // QCoro tasks start when called, so the storing is already under way before the guard
        // takes over the wait.
        auto storing = storeSession(user);
        co_await guard(std::move(storing));
        auto leaving = leaveSignInFlow(redirect);
        co_await std::move(leaving);
    }, options);
}

void LoginPageController::forgotPassword() {
    const CheckIfUserExistsParams params = m_params;
    run([params](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto sending = Api::auth().sendEmailRecoverPassword(params.email);
        // A failed send throws here, so the next page is not opened.
        co_await guard(std::move(sending));
        push(QStringLiteral("/auth/user/check-email"), QVariant::fromValue(params));
    }, RunOptions{.overlay = true});
}

}  // namespace velmar::auth

#include "moc_login_page_controller.cpp"
