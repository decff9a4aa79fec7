/*
 * Runs the app lock and the password-recovery e-mail of the security page. The lock choice is read
 * and written through the preferences channel, and a new choice is written only after the
 * local-authentication channel has confirmed the member. lockChanged announces both the lock state
 * and the authentication in progress. A channel error leaves as a code through authFailed, and
 * authErrorDialog turns such a code into text.
 */
#include "core/_app/user/security_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/configs/navigator_key.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

namespace velmar {

namespace {
// Reading and writing share this key; with another one, a choice stored earlier would no longer be
// found.
const QString kLockKey = QStringLiteral("bloquear");
embedding::MethodChannel* channelOf(const char* name) { return embedding::channel(QLatin1String(name)); }
}  // namespace

QString SecurityPageController::reasonFor(bool wanted) {
    return QStringLiteral("Por favor, autentique-se para ") +
        (wanted ? QStringLiteral("habilitar") : QStringLiteral("desabilitar")) + QStringLiteral(" a proteção do app.");
}

// A code without its own text is shown inside the general one, so "Other" gives "Ocorreu um erro
// desconhecido (Other).".
QVariantMap SecurityPageController::authErrorDialog(const QString& code) {
    QString description;
    if (code == u"NotAvailable")
        description = QStringLiteral("Método de bloqueio não está disponível neste dispositivo. Por favor, configure "
                                     "nas configurações do dispositivo.");
    else if (code == u"NotEnrolled")
        description = QStringLiteral(
            "Nenhum método de bloqueio foi configurado. Por favor, configure nas configurações do dispositivo.");
    else if (code == u"LockedOut")
        description = QStringLiteral("Você excedeu o número de tentativas. Por favor, tente novamente mais tarde.");
    else
        description = QStringLiteral("Ocorreu um erro desconhecido (") + code + QStringLiteral(").");
    return {{"title", QStringLiteral("Erro de autenticação")}, {"description", description}};
}

void SecurityPageController::verificar() {
    RunOptions options;
    // The read happens without the busy state and with silent presentation. If it fails, the lock
    // flag keeps its current value.
    options.setsBusy = false;
    options.presentation = Presentation::Silent;
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            const QVariantMap args{{"key", kLockKey}};
            auto call = channelOf(plugins::names::kPreferences)->invokeMethod(QStringLiteral("get"), args);
            const QVariant stored = co_await guard(std::move(call));
            m_appLockEnabled = stored.toBool();
            emit lockChanged();
        },
        options);
}

// Desktops have no biometric reader; the device question is the one that decides.
QCoro::Task<bool> SecurityPageController::hasBiometricOrPasscode() {
    const bool canCheckBiometrics = false;
    auto call = channelOf(plugins::names::kLocalAuth)->invokeMethod(QStringLiteral("isDeviceSupported"), QVariant());
    const QVariant supported = co_await std::move(call);
    co_return canCheckBiometrics || supported.toBool();
}

void SecurityPageController::requestLock(bool wanted) {
    // Set before the run starts, the flag makes a second request return here while the first still
    // waits for the device or for the write.
    if (m_isAuthenticating) return;
    m_isAuthenticating = true;
    emit lockChanged();
    RunOptions options;
    options.setsBusy = false;
    run(
        [this, wanted](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // Failures are noted in these variables and reported after the state has been reset.
            // Apart from RequestEnded, each outcome therefore passes through the reset below, and
            // the page cannot stay stuck in the authenticating state.
            QString failedCode;
            bool authenticated = false;
            std::exception_ptr broken;
            try {
                auto ask = hasBiometricOrPasscode();
                const bool usable = co_await guard(std::move(ask));
                if (usable) {
                    const QVariantMap args{{"localizedReason", reasonFor(wanted)}};
                    auto prompt = channelOf(plugins::names::kLocalAuth)->invokeMethod(QStringLiteral("authenticate"), args);
                    const QVariant answer = co_await guard(std::move(prompt));
                    authenticated = answer.toBool();
                }
                // An unsupported device or a refused prompt leaves this false, so the stored
                // choice is not touched.
                if (authenticated) {
                    const QVariantMap args{{"key", kLockKey}, {"value", wanted}};
                    auto write = channelOf(plugins::names::kPreferences)->invokeMethod(QStringLiteral("set"), args);
                    co_await guard(std::move(write));
                }
            } catch (const presenter::RequestEnded&) {
                throw;  // the page is gone: nothing more to show
            } catch (const embedding::ChannelError& e) {
                failedCode = e.code();
                // The write can fail after the prompt succeeded. Without this reset the switch
                // would show a choice that was not stored.
                authenticated = false;
            } catch (...) {
                // Any other failure still ends the authentication; the error sink shows it.
                broken = std::current_exception();
                authenticated = false;
            }
            // True at this point means that both the prompt and the write succeeded.
            if (authenticated) m_appLockEnabled = wanted;
            m_isAuthenticating = false;
            // Needed even when the lock did not change, because isAuthenticating has.
            emit lockChanged();
            // Rethrown after the reset so that the runner can still report it. A failed code and a
            // stored exception cannot occur together, as they come from different catch branches.
            if (broken) std::rethrow_exception(broken);
            if (!failedCode.isEmpty()) emit authFailed(failedCode);
        },
        options);
}

void SecurityPageController::forgotPassword() {
    // Read before the run, so the coroutine needs nothing from the page.
    const QString address = email();
    run([address](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::auth().sendEmailRecoverPassword(address);
        co_await guard(std::move(call));
        NavigatorKey::instance()->go(QStringLiteral("/auth/user/check-email"));
    }, RunOptions{.overlay = true});
}

}  // namespace velmar

#include "moc_security_page_controller.cpp"
