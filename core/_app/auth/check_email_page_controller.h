#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

namespace velmar::auth {

// Checks an e-mail with the service and opens the next page of the sign-in flow: the password
// page, the complete-account notice, or the registration wizard for an unknown address.
// `suffix` is appended to the next location (the redirect query). Errors other than the unknown
// account are thrown, for the caller's run to show.
QCoro::Task<void> checkEmailAndContinue(presenter::RequestGuard guard, QString email, QString suffix);

// The e-mail check page ("/auth/user/onboarding", "/auth/user/logout").
class CheckEmailPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The route's decoded query ({redirectUrl, type}); empty when none.
    Q_PROPERTY(QVariantMap query READ query WRITE setQuery NOTIFY queryChanged REQUIRED)
    // The typed address, exactly as typed.
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    // The line under the field; "" when none.
    Q_PROPERTY(QString emailError READ emailError NOTIFY emailErrorChanged)
    // The route asks for the church card ("type" = "church") and a church is current.
    Q_PROPERTY(bool showChurchCard READ showChurchCard NOTIFY churchChanged)
    Q_PROPERTY(QString churchName READ churchName NOTIFY churchChanged)
    // The current church's logo address; "" when it is 6 characters or shorter.
    Q_PROPERTY(QString churchLogo READ churchLogo NOTIFY churchChanged)

public:
    explicit CheckEmailPageController(QObject* parent = nullptr);

    QVariantMap query() const { return m_query; }
    void setQuery(const QVariantMap& query);
    QString email() const { return m_email; }
    void setEmail(const QString& email);
    QString emailError() const { return m_emailError; }
    bool showChurchCard() const;
    QString churchName() const;
    QString churchLogo() const;

    // Ends the local session (the page is also the logout route's).
    Q_INVOKABLE void initState();
    Q_INVOKABLE void submit();

signals:
    void queryChanged();
    void emailChanged();
    void emailErrorChanged();
    void churchChanged();

private:
    void setEmailError(const QString& error);
    QVariantMap m_query;
    QString m_email;
    QString m_emailError;
};

}  // namespace velmar::auth
