/*
 * Declares the page state behind the password step: two texts, their error lines and whether each
 * is hidden. The page calls initState() to restore a stored password and next() to check and
 * continue.
 */
#pragma once

#include "core/_app/auth/register/register_step_controller.h"

namespace velmar::auth {

// Step 4: the account's password, typed twice. It is kept in the wizard state only.
class RegisterPasswordPageController : public RegisterStepController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY fieldsChanged)
    Q_PROPERTY(bool obscurePassword MEMBER m_obscurePassword NOTIFY fieldsChanged)
    Q_PROPERTY(bool obscureConfirmation MEMBER m_obscureConfirmation NOTIFY fieldsChanged)
    Q_PROPERTY(QString passwordError MEMBER m_passwordError NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmationError MEMBER m_confirmationError NOTIFY fieldsChanged)

public:
    explicit RegisterPasswordPageController(QObject* parent = nullptr);
    ~RegisterPasswordPageController() override;

    QString password() const { return m_password; }
    void setPassword(const QString& text);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString& text);

    // Meant to run before the user types, because a stored password replaces both texts.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void next();

signals:
    // One signal serves all the properties, so any change makes every binding on them read again.
    void fieldsChanged();

private:
    // The error lines are bound directly as members, so C++ code that assigns them must emit
    // fieldsChanged() itself.
    QString m_password, m_confirmation, m_passwordError, m_confirmationError;
    bool m_obscurePassword = true;
    bool m_obscureConfirmation = true;
};

}  // namespace velmar::auth
