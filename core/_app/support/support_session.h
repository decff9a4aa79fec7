#pragma once

#include <QString>

namespace velmar::support {

// What the help centre and the assistants read of the session and the deployment.
namespace session {
// A signed-in user with an id.
bool signedIn();
// The user's id, or "null" without one (the service's text for no value).
QString userIdText();
// The current church's id, or "null" when no church is open.
QString churchIdText();
// The text before the first blank of the user's name ("" without a user).
QString firstName();
// "Como podemos ajudar, <first name>?" of the search boxes.
QString searchPrompt();
// The support team's WhatsApp chat with the text "Suporte"; "" when the setting makes no link.
QString whatsappLink();
// The support team's chat link with the text "Suporte"; "" unless it is http or https.
QString chatLink();
}  // namespace session

// The assistants' identifiers, as the deployment names them.
namespace agents {
QString nerio();
QString lumenAi();
QString tobin();
QString corvel();
}  // namespace agents

}  // namespace velmar::support

#include "core/shared/presenter/state/page_controller.h"

namespace velmar::support {

// The session as the support pages show it.
class SupportSession : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY sessionChanged)
    Q_PROPERTY(QString firstName READ firstName NOTIFY sessionChanged)
    Q_PROPERTY(QString searchPrompt READ searchPrompt NOTIFY sessionChanged)
    // The support team's chat link; "" hides its button.
    Q_PROPERTY(QString chatLink READ chatLink CONSTANT)
    Q_PROPERTY(QString whatsappLink READ whatsappLink CONSTANT)
public:
    explicit SupportSession(QObject* parent = nullptr);
    static bool signedIn() { return session::signedIn(); }
    static QString firstName() { return session::firstName(); }
    static QString searchPrompt() { return session::searchPrompt(); }
    static QString chatLink() { return session::chatLink(); }
    static QString whatsappLink() { return session::whatsappLink(); }

    Q_INVOKABLE void openChat();
    Q_INVOKABLE void openWhatsapp();

signals:
    void sessionChanged();
};

// Opens an address outside the program through the link opener; a failure becomes a toast.
void openOutside(presenter::PageController& owner, const QString& url);

}  // namespace velmar::support

namespace velmar::support {

// The assistants' identifiers for QML, and the bible chat's pre-filled question.
class SupportAgents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString nerio READ nerio CONSTANT)
    Q_PROPERTY(QString lumenAi READ lumenAi CONSTANT)
    Q_PROPERTY(QString tobin READ tobin CONSTANT)
    Q_PROPERTY(QString corvel READ corvel CONSTANT)
public:
    explicit SupportAgents(QObject* parent = nullptr) : QObject(parent) {}
    static QString nerio() { return agents::nerio(); }
    static QString lumenAi() { return agents::lumenAi(); }
    static QString tobin() { return agents::tobin(); }
    static QString corvel() { return agents::corvel(); }
    // The record of the navigation when it is a text with something in it, else "".
    Q_INVOKABLE static QString prefilledQuestion(const QVariant& record);
};

}  // namespace velmar::support
