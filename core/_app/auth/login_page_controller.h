#pragma once

#include "core/features/auth/domain/entities/check_if_user_exists_params.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>

namespace velmar::auth {

// The password page ("/auth/user/login"): built with the e-mail check's answer.
class LoginPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The e-mail check's answer passed with the navigation (a CheckIfUserExistsParams).
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(QVariantMap query MEMBER m_query NOTIFY queryChanged REQUIRED)
    Q_PROPERTY(QString avatar READ avatar NOTIFY recordChanged)
    // "Olá, " and the part of the e-mail before its first "@".
    Q_PROPERTY(QString greeting READ greeting NOTIFY recordChanged)
    // The typed password: held by the page only, never stored.
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool obscure READ obscure NOTIFY obscureChanged)
    // The message under the password field; "" when none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit LoginPageController(QObject* parent = nullptr);
    ~LoginPageController() override;

    QVariant record() const { return QVariant::fromValue(m_params); }
    void setRecord(const QVariant& record);
    QString avatar() const { return m_params.avatar; }
    QString greeting() const;
    QString password() const { return m_password; }
    void setPassword(const QString& password);
    bool obscure() const { return m_obscure; }
    QString error() const { return m_error; }

    Q_INVOKABLE void toggleObscure();
    Q_INVOKABLE void login();
    Q_INVOKABLE void forgotPassword();

signals:
    void recordChanged();
    void queryChanged();
    void passwordChanged();
    void obscureChanged();
    void errorChanged();
    // The platform may offer to save the credentials.
    void autofillFinished();

private:
    void setError(const QString& error);
    CheckIfUserExistsParams m_params;
    QVariantMap m_query;
    QString m_password;
    bool m_obscure = true;
    QString m_error;
};

}  // namespace velmar::auth
