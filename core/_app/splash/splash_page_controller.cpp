/*
 * Takes a start from the splash to its first page, or holds it at the lock screen. verify reads
 * two preferences, then raises the lock or goes on to checkUserInfo; a successful authentication
 * joins the same path there. checkUserInfo picks a route from the stored user and the token's
 * expiry, and hands an expired token to updateUserByApiData. Page changes pass through navigate,
 * which parks them in m_pending until the frame handler of setWindow has seen a frame.
 */
#include "core/_app/splash/splash_page_controller.h"

#include "core/features/user/data/user_db.h"
#include "core/infra/http/http_adapter.h"
#include "core/shared/configs/globals.h"
#include "core/shared/utils/jwt_decoder.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QTimer>

namespace velmar::app {

namespace {
namespace names = plugins::names;
using embedding::channel;

const QString kLogoutRoute = QStringLiteral("/auth/user/logout");
const QString kAuthErrorTitle = QStringLiteral("Erro de autenticação");
const QVariantMap kSplashSecuritySettings{{QStringLiteral("section"), QStringLiteral("security")}};

QCoro::Task<QVariant> invoke(const char* name, QString method, QVariantMap args = {}) {
    auto task = channel(QLatin1String(name))->invokeMethod(method, args);
    QVariant value = co_await std::move(task);
    co_return value;
}

// An absent or null preference reads as false. An exception is not turned into false: it passes to
// runVerify, which treats it differently for each of its two flags.
QCoro::Task<bool> readFlag(QString key) {
    QVariantMap args{{QStringLiteral("key"), key}, {QStringLiteral("type"), QStringLiteral("bool")}};
    auto task = invoke(names::kPreferences, QStringLiteral("get"), args);
    const QVariant value = co_await std::move(task);
    co_return value.isValid() && !value.isNull() && value.toBool();
}
}  // namespace

SplashPageController::SplashPageController(QObject* parent) : PageController(parent) {}

void SplashPageController::setSignedInRoute(const QString& route) {
    if (route == m_signedIn) return;
    m_signedIn = route;
    emit routesChanged();
}

void SplashPageController::setSignedOutRoute(const QString& route) {
    if (route == m_signedOut) return;
    m_signedOut = route;
    emit routesChanged();
}

void SplashPageController::setLockScreen(bool on) {
    if (on == m_lockScreen) return;
    m_lockScreen = on;
    emit lockScreenShownChanged();
}

void SplashPageController::setStatus(const QString& text) {
    if (text == m_status) return;
    m_status = text;
    emit statusTextChanged();
}

// Resets m_shown, so a navigation requested after a window change waits for a frame of the new
// window. One already in m_pending is kept.
void SplashPageController::setWindow(QQuickWindow* window) {
    if (window == m_window) return;
    // Without this, later frames of the old window would set m_shown for the new one.
    if (m_window) disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    m_shown = false;
    if (window) {
        // Emitted on the render thread when it has one.
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (m_shown) return;
            m_shown = true;
            if (!m_pending) return;
            // On the loop's next turn, so what the frame itself set off goes first. A window
            // closed meanwhile means the program is ending: there is nothing to show it in.
            QTimer::singleShot(0, this, [this] {
                // Emptied before the call, so the navigation runs once and a navigate made from
                // inside it can fill m_pending again.
                const auto pending = std::exchange(m_pending, nullptr);
                if (pending && m_window && m_window->isVisible()) pending();
            });
        }, Qt::QueuedConnection);
    }
    emit windowChanged();
}

// "replace" maps to Mode::Replace and any other mode to ClearStack. The location is copied into
// the lambda, so changing a route property later does not redirect a parked navigation.
void SplashPageController::navigate(const QString& mode, const QString& location) {
    auto go = [this, mode, location] {
        emit navigated(mode, location);
        navigatorKey()->go(location, mode == QLatin1String("replace") ? NavigatorKey::Mode::Replace
                                                                      : NavigatorKey::Mode::ClearStack);
    };
    if (!m_window || m_shown) {
        go();
        return;
    }
    // There is one slot: a second request before the frame replaces the first.
    m_pending = std::move(go);
    // Asks for a frame, since an unchanged scene may draw none and frameSwapped would then not
    // release m_pending.
    m_window->update();
}

// An unlisted code is put into the general text: "unknown", which the callers use for failures
// without a code, gives "Ocorreu um erro desconhecido (unknown)."
QString SplashPageController::authErrorText(const QString& code) {
    if (code == QLatin1String("NotAvailable")) return QStringLiteral("Método de bloqueio não está disponível neste dispositivo.");
    if (code == QLatin1String("NotEnrolled"))
        return QStringLiteral(
            "Nenhum método de bloqueio foi configurado. Por favor, configure nas configurações do dispositivo.");
    if (code == QLatin1String("LockedOut"))
        return QStringLiteral("Você excedeu o número de tentativas. Por favor, tente novamente mais tarde.");
    if (code == QLatin1String("PermanentlyLockedOut"))
        return QStringLiteral(
            "O uso da biometria foi permanentemente bloqueado. Use o código do dispositivo para desbloquear.");
    return QStringLiteral("Ocorreu um erro desconhecido (") + code + QStringLiteral(").");
}

QVariantMap SplashPageController::authMessages() {
    const QString settingsButton = QStringLiteral("Ir para configurações");
    const QString settingsDescription = QStringLiteral("Acesse as configurações para habilitar a biometria em seu dispositivo.");
    const QString cancel = QStringLiteral("Cancelar");
    return {
        {QStringLiteral("biometricHint"), QString()},
        {QStringLiteral("biometricNotRecognized"), QStringLiteral("A autenticação biométrica falhou.")},
        {QStringLiteral("biometricRequiredTitle"), QStringLiteral("Você ainda não habilitou a biometria em seu dispositivo.")},
        {QStringLiteral("biometricSuccess"), QStringLiteral("Aprovado(a)")},
        {QStringLiteral("cancelButton"), cancel},
        {QStringLiteral("deviceCredentialsRequiredTitle"),
         QStringLiteral("Você ainda não habilitou uma senha de desbloqueio em seu dispositivo.")},
        {QStringLiteral("deviceCredentialsSetupDescription"),
         QStringLiteral("Acesse as configurações para habilitar a senha de desbloqueio do seu dispositivo.")},
        {QStringLiteral("goToSettingsButton"), settingsButton},
        {QStringLiteral("goToSettingsDescription"), settingsDescription},
        {QStringLiteral("signInTitle"), QStringLiteral("Autenticação biométrica necessária!")},
        {QStringLiteral("lockOut"),
         QStringLiteral("Reative a biometria em seu dispositivo. Isso ajuda na segurança do seu aparelho.")},
        {QStringLiteral("appleGoToSettingsButton"), settingsButton},
        {QStringLiteral("appleGoToSettingsDescription"), settingsDescription},
        {QStringLiteral("appleCancelButton"), cancel},
    };
}

// m_verified is set before the coroutine starts and is never reset, so a second call returns at
// once even while the first is waiting.
void SplashPageController::verify() {
    if (m_verified) return;
    m_verified = true;
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto task = runVerify(guard);
        co_await std::move(task);
    }, {.setsBusy = false});
}

// The two preferences have separate try blocks because their failures mean different things: the
// first only leaves m_skip as it was, the second raises the lock.
QCoro::Task<void> SplashPageController::runVerify(presenter::RequestGuard guard) {
    try {
        auto skipTask = readFlag(QStringLiteral("skipSecurityExplanation"));
        const bool skip = co_await guard(std::move(skipTask));
        if (skip != m_skip) {
            m_skip = skip;
            emit skipExplanationChanged();
        }
    } catch (const std::exception& e) {
        // Unreadable, the explanation is simply shown; the lock is still read below.
        qInfo("velmar splash: explanation choice not read: %s", e.what());
    }
    bool locked = false;
    bool supported = false;
    std::optional<QString> failure;
    try {
        auto lockTask = readFlag(QStringLiteral("bloquear"));
        locked = co_await guard(std::move(lockTask));
        // Support is asked only when the lock is on, so with the lock off a failing authentication
        // service cannot hold up the start.
        if (locked) {
            auto supportTask = invoke(names::kLocalAuth, QStringLiteral("isDeviceSupported"));
            supported = (co_await guard(std::move(supportTask))).toBool();
        }
    } catch (const embedding::ChannelError& e) {
        failure = e.code();
    } catch (const std::exception&) {
        failure = QStringLiteral("unknown");
    }
    if (failure) {
        // The lock may be on: without a clear answer the app stays locked.
        setLockScreen(true);
        emit authenticationError(kAuthErrorTitle, authErrorText(*failure), false);
        co_return;
    }
    // On this branch checkUserInfo is left to runAuthentication, which calls it after a success.
    // With m_skip the prompt opens straight away; otherwise the lock screen waits for a call to
    // authenticateUser. With the lock off or the device not supported, the start goes on below.
    if (locked && supported) {
        setLockScreen(true);
        if (m_skip) authenticateUser();
        co_return;
    }
    auto check = checkUserInfo(guard);
    co_await std::move(check);
}

// Tries the user in memory first, then UserDB. No user or an exception leads to the signed-out
// route, an unexpired token to the signed-in route, an expired one to the renewal.
QCoro::Task<void> SplashPageController::checkUserInfo(presenter::RequestGuard guard) {
    bool expired = false;
    try {
        if (!userSM()->current()) {
            auto stored = UserDB::get();
            const std::optional<User> user = co_await guard(std::move(stored));
            if (!user) {
                navigate(QStringLiteral("replace"), m_signedOut);
                co_return;
            }
            // Put into the shared state before the token is looked at, because the check below and
            // updateUserByApiData both read the user from there.
            userSM()->setCurrentUser(user);
        }
        const std::optional<User>& current = userSM()->current();
        if (!current) throw std::runtime_error("no user");
        expired = JwtDecoder::isExpired(current->accessToken.value_or(QString()));
    } catch (const std::exception&) {
        navigate(QStringLiteral("replace"), m_signedOut);
        co_return;
    }
    if (!expired) {
        navigate(QStringLiteral("replace"), m_signedIn);
        co_return;
    }
    auto refresh = updateUserByApiData(guard);
    co_await std::move(refresh);
}

// Renews the session, then writes the renewed user to UserDB. The signed-in route is taken only
// after that write; a failure in either step leads to the logout route.
QCoro::Task<void> SplashPageController::updateUserByApiData(presenter::RequestGuard guard) {
    setStatus(QStringLiteral("Obtendo informações atualizadas..."));
    try {
        // The adapter's one renewal: a request that found the token expired meanwhile shares it,
        // so the refresh token is spent once. Not through the guard: a renewed session is stored
        // even when the page closed meanwhile.
        auto renew = HttpAdapter::newToken();
        co_await std::move(renew);
        // Read after the renewal, and copied because the shared user may change while the write is
        // awaited.
        const std::optional<User> user = userSM()->current();
        if (!user) throw std::runtime_error("no renewed user");
        auto store = UserDB::update(*user);
        co_await guard(std::move(store));
    } catch (const std::exception& e) {
        qInfo("velmar splash: session not renewed: %s", e.what());
        // The renewal was awaited outside the guard, so a failure can arrive after the page has
        // closed; the guard is consulted before navigating.
        guard.endUnlessCurrent();
        navigate(QStringLiteral("go"), kLogoutRoute);
        co_return;
    }
    navigate(QStringLiteral("go"), m_signedIn);
}

// The flag is raised before the coroutine starts and cleared in runAuthentication on success,
// refusal and error alike.
void SplashPageController::authenticateUser() {
    if (m_authenticating) return;
    m_authenticating = true;
    emit authenticatingChanged();
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto task = runAuthentication(guard);
        co_await std::move(task);
    }, {.setsBusy = false});
}

// Sorts the result three ways: an error code is reported, a plain false leaves the lock screen up
// without a message, and true lowers it and goes on to checkUserInfo.
QCoro::Task<void> SplashPageController::runAuthentication(presenter::RequestGuard guard) {
    bool authenticated = false;
    std::optional<QString> errorCode;
    try {
        QVariantMap args{{QStringLiteral("localizedReason"), QString::fromUtf8(kAuthReason)},
                         {QStringLiteral("biometricOnly"), false},
                         {QStringLiteral("messages"), authMessages()}};
        auto task = invoke(names::kLocalAuth, QStringLiteral("authenticate"), args);
        authenticated = (co_await guard(std::move(task))).toBool();
    } catch (const embedding::ChannelError& e) {
        errorCode = e.code();
    } catch (const std::exception&) {
        errorCode = QStringLiteral("unknown");
    }
    if (errorCode) {
        // "Configurar" is offered only where the desktop can open its security settings.
        bool canConfigure = false;
        // Other codes skip the question, so "LockedOut" is reported with canConfigure false. A
        // question that fails counts as no.
        if (*errorCode == QLatin1String("NotEnrolled")) {
            try {
                auto asking = invoke(names::kLinkOpener, QStringLiteral("canOpenSettings"), kSplashSecuritySettings);
                canConfigure = (co_await guard(std::move(asking))).toBool();
            } catch (const std::exception&) {
                canConfigure = false;
            }
        }
        // Cleared before the error is announced, so a handler of authenticationError can start a
        // new attempt at once.
        m_authenticating = false;
        emit authenticatingChanged();
        emit authenticationError(kAuthErrorTitle, authErrorText(*errorCode), canConfigure);
        co_return;
    }
    m_authenticating = false;
    emit authenticatingChanged();
    if (!authenticated) co_return;
    setLockScreen(false);
    auto check = checkUserInfo(guard);
    co_await std::move(check);
}

// The switch changes first and the write follows, so m_skip keeps the new value for this run even
// when the write fails. An unchanged value is written too.
void SplashPageController::setSkipExplanation(bool skip) {
    if (skip != m_skip) {
        m_skip = skip;
        emit skipExplanationChanged();
    }
    run([skip]() -> QCoro::Task<void> {
        QVariantMap args{{QStringLiteral("key"), QStringLiteral("skipSecurityExplanation")}, {QStringLiteral("value"), skip}};
        auto task = invoke(names::kPreferences, QStringLiteral("set"), args);
        co_await std::move(task);
    }, {.presentation = Presentation::Toast, .setsBusy = false});
}

void SplashPageController::openSecuritySettings() {
    run([]() -> QCoro::Task<void> {
        auto task = invoke(names::kLinkOpener, QStringLiteral("openSettings"), kSplashSecuritySettings);
        co_await std::move(task);
    }, {.presentation = Presentation::Toast, .setsBusy = false});
}

}  // namespace velmar::app

#include "moc_splash_page_controller.cpp"
