#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>

namespace velmar {

// The security page: the app lock (preference "bloquear", switched only after the device
// authenticated the member), the e-mail verification and the password-recovery e-mail.
class SecurityPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // What the switch shows; false until the stored value is read.
    Q_PROPERTY(bool appLockEnabled READ appLockEnabled NOTIFY lockChanged)
    // A device prompt is open; further requests are ignored.
    Q_PROPERTY(bool isAuthenticating READ isAuthenticating NOTIFY lockChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY userChanged)
    // Only a stored true counts as verified.
    Q_PROPERTY(bool emailVerified READ emailVerified NOTIFY userChanged)
    Q_PROPERTY(QString email READ email NOTIFY userChanged)
public:
    explicit SecurityPageController(QObject* parent = nullptr);

    bool appLockEnabled() const { return m_appLockEnabled; }
    bool isAuthenticating() const { return m_isAuthenticating; }
    bool signedIn() const;
    bool emailVerified() const;
    QString email() const;

    // Reads "bloquear" (absent: off).
    Q_INVOKABLE void verificar();
    // The member asked for the lock to be on or off.
    Q_INVOKABLE void requestLock(bool wanted);
    Q_INVOKABLE void sendEmailVerification();
    Q_INVOKABLE void forgotPassword();

    // The dialog of a device-authentication failure: {title, description}.
    Q_INVOKABLE static QVariantMap authErrorDialog(const QString& code);
    static QString reasonFor(bool wanted);

signals:
    void lockChanged();
    void userChanged();
    void authFailed(const QString& code);
    void emailSent();

private:
    QCoro::Task<bool> hasBiometricOrPasscode();

    bool m_appLockEnabled = false;
    bool m_isAuthenticating = false;
};

}  // namespace velmar
