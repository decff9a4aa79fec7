#pragma once

#include "core/features/module/presenter/module_actions.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>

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

// The member's own page: header, e-mail notice, the sections the service lays out for it and
// sign-out.
class MyProfilePageController : public AccountPageController {
    Q_OBJECT
    QML_ELEMENT
    // The screen's sections (ModuleSection maps, in the service's order); empty until a load returns.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    // No load has returned a list and none failed: the section list shows its placeholder.
    Q_PROPERTY(bool sectionsLoading READ sectionsLoading NOTIFY sectionsChanged)
    // The failure text of the last load; "" when it succeeded.
    Q_PROPERTY(QString sectionsError READ sectionsError NOTIFY sectionsChanged)
    // The section list offers its retry action: only while a failure text is shown.
    Q_PROPERTY(bool retryGiven READ retryGiven NOTIFY sectionsChanged)
    // A load runs (the refresh indicator spins).
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY sectionsChanged)
public:
    explicit MyProfilePageController(QObject* parent = nullptr) : AccountPageController(parent) {}

    const QVariantList& sections() const { return m_sections.maps(); }
    bool sectionsLoading() const { return !m_loaded && m_error.isEmpty(); }
    QString sectionsError() const { return m_error; }
    bool retryGiven() const { return !m_error.isEmpty(); }
    bool refreshing() const { return m_refreshing; }

    // On opening: loads the sections when a user is signed in.
    Q_INVOKABLE void initState();
    // Loads the sections (opening, pull-to-refresh, retry); a failure keeps the previous list.
    Q_INVOKABLE void callApi();
    Q_INVOKABLE void openEditor();
    // A module of the shown sections was pressed (by its id); false when none has the id any more.
    Q_INVOKABLE bool openModule(const QString& id) { return m_sections.open(id, this); }
    // After the member confirmed: the logout route in place of the whole history, so "back"
    // cannot return into the signed-in pages.
    Q_INVOKABLE void signOut();

signals:
    void sectionsChanged();

private:
    modules::ShownSections m_sections;
    bool m_loaded = false;
    bool m_refreshing = false;
    QString m_error;
};

}  // namespace velmar
