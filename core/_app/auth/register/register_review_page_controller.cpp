/*
 * Shows the collected record as text lines and turns it into an account. The lines come from the
 * route's record, while the password is taken from the shared wizard state. createAccount gathers
 * the device data, encrypts the password, registers, stores the session and then clears the wizard
 * state, each step waiting for the one before. Navigation comes last and depends on whether the
 * route's query carries a redirect.
 */
#include "core/_app/auth/register/register_review_page_controller.h"

#include "core/_app/auth/auth_flow.h"
#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"
#include "core/features/apis/auth_api_register.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/services/device_info_service.h"
#include "core/shared/utils/password_encryption.h"
#include "core/shared/utils/qz_format.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"
#include "core/shared/configs/globals.h"

#include <QPointer>

namespace velmar::auth {


RegisterReviewPageController::RegisterReviewPageController(QObject* parent) : RegisterStepController(parent) {}

QVariantList RegisterReviewPageController::personalLines() const {
    const RegisterParams& r = m_record;
    return {QStringLiteral("Nome: ") + r.name,
            r.documentType.toUpper() + QStringLiteral(": ") + QzFormat::cpfCnpj(r.documentNumber),
            QStringLiteral("Email: ") + r.email, QStringLiteral("Telefone: ") + r.phone,
            QStringLiteral("Nascimento: ") + r.birthday};
}

QVariantList RegisterReviewPageController::addressLines() const {
    const RegisterParams& r = m_record;
    // Treats a missing value and an empty string alike, so a blank number is listed as "Sem
    // número". The lines that use value_or instead keep their label with nothing after it.
    auto or_ = [](const std::optional<QString>& v, const QString& fallback) {
        return v && !v->isEmpty() ? *v : fallback;
    };
    return {QStringLiteral("CEP: ") + r.postalCode.value_or(QString()),
            QStringLiteral("Rua: ") + r.road.value_or(QString()),
            QStringLiteral("Número: ") + or_(r.number, QStringLiteral("Sem número")),
            QStringLiteral("Bairro: ") + r.neighborhood.value_or(QString()),
            QStringLiteral("Cidade: ") + r.city.value_or(QString()),
            QStringLiteral("Complemento: ") + or_(r.complement, QStringLiteral("Sem complemento")),
            QStringLiteral("Ponto de referência: ") + or_(r.referencePoint, QStringLiteral("Sem referência"))};
}

void RegisterReviewPageController::openTerms() {
    const QVariantMap args{{QStringLiteral("url"), DeploymentSettings::websiteUrl()}};
    run([args]() -> QCoro::Task<void> {
        auto opening = embedding::channel(QLatin1String(plugins::names::kLinkOpener))->invokeMethod(QStringLiteral("launch"), args);
        co_await std::move(opening);
    }, RunOptions{.presentation = Presentation::Toast, .setsBusy = false});
}

void RegisterReviewPageController::createAccount() {
    const presenter::RequestGuard guard = beginRequest();
    // The password lives in the wizard state only; the route's record never carries it.
    const std::optional<RegisterParams>& state = registerUserState();
    const QString password = state ? state->password : QString();
    const RegisterParams record = m_record;
    const std::optional<QString> redirect = redirectOf(m_query);
    // The task owns copies of all it needs and does not touch the page's members, because the page
    // may be closed while a call is awaited.
    run([guard, record, password, redirect]() -> QCoro::Task<void> {
        // Thrown inside the task so that a missing password is reported the same way as a failed
        // call.
        if (password.isEmpty()) throw std::runtime_error("Volte à etapa da senha e confirme sua senha.");
        auto agent = DeviceInfoService::getUserAgent();
        const QString userAgent = co_await std::move(agent);
        auto device = DeviceInfoService::generateDeviceId();
        const QString did = co_await std::move(device);
        auto encrypting = encriptarTexto(password);
        const QString encrypted = co_await std::move(encrypting);
        auto registering = registerUser(Api::auth(),
                                        record.with_userAgent(userAgent).with_did(did).with_password(encrypted));
        const User user = co_await std::move(registering);
        auto storing = storeSession(user);
        co_await std::move(storing);
        // Runs only after registration and session storage succeed, so a failure leaves the
        // password in place for another try. It also comes before the guard test, so the state is
        // emptied even if the page has gone.
        clearRegisterUserState();
        // From here on only navigation is left. The account and session already exist, so a closed
        // page merely skips the move.
        if (!guard.alive()) co_return;
        if (!redirect) {
            navigatorKey()->replaceAll(QStringLiteral("/auth/user/register/welcome"));
            co_return;
        }
        auto leaving = leaveSignInFlow(redirect);
        co_await std::move(leaving);
    }, RunOptions{.overlay = true, .dialog = {.title = QStringLiteral("Houve um erro"), .outlined = true}});
}

}  // namespace velmar::auth

#include "moc_register_review_page_controller.cpp"
