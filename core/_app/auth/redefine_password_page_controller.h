#pragma once

#include "core/shared/presenter/state/page_controller.h"

namespace velmar::auth {

// The password change page ("/auth/user/redefine-password").
class RedefinePasswordPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY changed)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY changed)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY changed)
    // The lines under the three fields; "" when none.
    Q_PROPERTY(QString currentError MEMBER m_currentError NOTIFY changed)
    Q_PROPERTY(QString newError MEMBER m_newError NOTIFY changed)
    Q_PROPERTY(QString confirmationError MEMBER m_confirmationError NOTIFY changed)

public:
    explicit RedefinePasswordPageController(QObject* parent = nullptr);
    ~RedefinePasswordPageController() override;

    // "Campo obrigatório" for an empty text, "Senha deve ter no mínimo 8 caracteres" under 8.
    static QString passwordRule(const QString& text);
    // "Campo obrigatório" for an empty text, "As senhas não correspondem" when it differs.
    static QString confirmationRule(const QString& text, const QString& newPassword);

    QString currentPassword() const { return m_current; }
    void setCurrentPassword(const QString& text);
    QString newPassword() const { return m_new; }
    void setNewPassword(const QString& text);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString& text);

    Q_INVOKABLE void changePassword();

signals:
    void changed();
    // The change went through: the page closes.
    void done();

private:
    QString m_current, m_new, m_confirmation;
    QString m_currentError, m_newError, m_confirmationError;
};

}  // namespace velmar::auth
