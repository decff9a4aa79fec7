#pragma once

#include "core/_app/user/account_page_controller.h"

#include <QVariantMap>

namespace velmar {

// The security page: the app lock (preference "bloquear", switched only after the device
// authenticated the member), the e-mail verification and the password-recovery e-mail.
class SecurityPageController : public AccountPageController {
    Q_OBJECT
    QML_ELEMENT
    // What the switch shows; false until the stored value is read.
    Q_PROPERTY(bool appLockEnabled READ appLockEnabled NOTIFY lockChanged)
    // A device prompt is open; further requests are ignored.
    Q_PROPERTY(bool isAuthenticating READ isAuthenticating NOTIFY lockChanged)
public:
    explicit SecurityPageController(QObject* parent = nullptr) : AccountPageController(parent) {}

    bool appLockEnabled() const { return m_appLockEnabled; }
    bool isAuthenticating() const { return m_isAuthenticating; }

    // Reads "bloquear" (absent: off).
    Q_INVOKABLE void verificar();
    // The member asked for the lock to be on or off.
    Q_INVOKABLE void requestLock(bool wanted);
    Q_INVOKABLE void forgotPassword();

    // The dialog of a device-authentication failure: {title, description}.
    Q_INVOKABLE static QVariantMap authErrorDialog(const QString& code);
    static QString reasonFor(bool wanted);

signals:
    void lockChanged();
    void authFailed(const QString& code);

private:
    QCoro::Task<bool> hasBiometricOrPasscode();

    bool m_appLockEnabled = false;
    bool m_isAuthenticating = false;
};

}  // namespace velmar
