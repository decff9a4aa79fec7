#pragma once

#include "core/shared/presenter/state/page_controller.h"

namespace velmar {

// What the profile and security pages read of the signed-in user, and the verification e-mail
// both can send.
class AccountPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the account pages")
    // The user store holds a user with an id.
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY userChanged)
    // Only a stored true counts as verified.
    Q_PROPERTY(bool emailVerified READ emailVerified NOTIFY userChanged)
    Q_PROPERTY(QString email READ email NOTIFY userChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userChanged)
    Q_PROPERTY(QString name READ name NOTIFY userChanged)
    Q_PROPERTY(QString nickname READ nickname NOTIFY userChanged)
    Q_PROPERTY(QString username READ username NOTIFY userChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY userChanged)
    // The first letter of the name, upper case; empty for an empty name (a neutral avatar).
    Q_PROPERTY(QString initial READ initial NOTIFY userChanged)
public:
    explicit AccountPageController(QObject* parent = nullptr);

    bool signedIn() const;
    bool emailVerified() const;
    QString email() const;
    QString userId() const;
    QString name() const;
    QString nickname() const;
    QString username() const;
    QString avatar() const;
    QString initial() const;

    Q_INVOKABLE void sendEmailVerification();

signals:
    void userChanged();
    void emailSent();
};

// The member's own page: header, e-mail notice and sign-out.
class MyProfilePageController : public AccountPageController {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MyProfilePageController(QObject* parent = nullptr) : AccountPageController(parent) {}

    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void signIn();
};

}  // namespace velmar
