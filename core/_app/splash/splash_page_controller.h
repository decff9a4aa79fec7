#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::app {

// Decides where a start goes: through the app lock when it is on, then to the signed-out
// route, the signed-in route, or through a session renewal when the access token expired.
class SplashPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString signedInRoute READ signedInRoute WRITE setSignedInRoute NOTIFY routesChanged)
    Q_PROPERTY(QString signedOutRoute READ signedOutRoute WRITE setSignedOutRoute NOTIFY routesChanged)
    // True while the lock screen is on display.
    Q_PROPERTY(bool lockScreenShown READ lockScreenShown NOTIFY lockScreenShownChanged)
    // The user's choice to skip the lock screen's explanation ("skipSecurityExplanation").
    Q_PROPERTY(bool skipExplanation READ skipExplanation NOTIFY skipExplanationChanged)
    // True while a device authentication runs; a second request meanwhile is ignored.
    Q_PROPERTY(bool authenticating READ authenticating NOTIFY authenticatingChanged)
    // The line under the logo.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    // The window the splash is shown in: it moves on only once it has been on screen there,
    // so the first frame does not wait for the next page. Without one it moves on at once.
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

public:
    static constexpr const char* kAuthReason = "Por favor, autentique-se para acessar o aplicativo.";

    explicit SplashPageController(QObject* parent = nullptr);

    QString signedInRoute() const { return m_signedIn; }
    void setSignedInRoute(const QString& route);
    QString signedOutRoute() const { return m_signedOut; }
    void setSignedOutRoute(const QString& route);
    bool lockScreenShown() const { return m_lockScreen; }
    bool skipExplanation() const { return m_skip; }
    bool authenticating() const { return m_authenticating; }
    QString statusText() const { return m_status; }
    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);

    // Once, after the first frame.
    Q_INVOKABLE void verify();
    Q_INVOKABLE void authenticateUser();
    // The explanation switch: updates the switch and writes "skipSecurityExplanation".
    Q_INVOKABLE void setSkipExplanation(bool skip);
    // "Configurar" of the not-enrolled dialog: the desktop's security settings, offered only
    // where the desktop can open them.
    Q_INVOKABLE void openSecuritySettings();

    // The dialog text for a device-authentication error code.
    static QString authErrorText(const QString& code);
    // The messages handed to the device-authentication service.
    static QVariantMap authMessages();

signals:
    void routesChanged();
    void lockScreenShownChanged();
    void skipExplanationChanged();
    void authenticatingChanged();
    void statusTextChanged();
    void windowChanged();
    // "replace" (the splash leaves the history) or "go", with the target.
    void navigated(const QString& mode, const QString& location);
    // showErrorDialog: title "Erro de autenticação"; "Configurar" only when canConfigure.
    void authenticationError(const QString& title, const QString& text, bool canConfigure);

private:
    QCoro::Task<void> runVerify(presenter::RequestGuard guard);
    QCoro::Task<void> checkUserInfo(presenter::RequestGuard guard);
    QCoro::Task<void> updateUserByApiData(presenter::RequestGuard guard);
    QCoro::Task<void> runAuthentication(presenter::RequestGuard guard);
    void navigate(const QString& mode, const QString& location);
    void setLockScreen(bool on);
    void setStatus(const QString& text);

    QString m_signedIn = QStringLiteral("/home");
    QString m_signedOut = QStringLiteral("/auth/user/welcome");
    bool m_lockScreen = false;
    bool m_skip = false;
    bool m_authenticating = false;
    bool m_verified = false;
    QPointer<QQuickWindow> m_window;
    bool m_shown = false;  // a frame with the splash has been presented in m_window
    std::function<void()> m_pending;  // the navigation waiting for that frame
    QString m_status = QStringLiteral("Carregando...");
};

}  // namespace velmar::app
