#pragma once

#include "core/shared/presenter/state/page_controller.h"

namespace velmar {

// Account deletion: the explanations, then one request; only a confirmed deletion signs out.
class DeleteAccountPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The second block (what deletion means and the final button) is shown; never goes back.
    Q_PROPERTY(bool showDetails READ showDetails NOTIFY showDetailsChanged)
    // "Name (document)" of the account to delete.
    Q_PROPERTY(QString accountLine READ accountLine CONSTANT)
    // The support chat link with the prefilled message; empty without a support number.
    Q_PROPERTY(QString supportChatUrl READ supportChatUrl CONSTANT)
public:
    explicit DeleteAccountPageController(QObject* parent = nullptr) : PageController(parent) {}

    bool showDetails() const { return m_showDetails; }
    QString accountLine() const;
    static QString supportChatUrl();

    Q_INVOKABLE void revealDetails();
    // "Perder tudo": deletes and goes to the logout route; a refusal is shown and nothing changes.
    Q_INVOKABLE void deleteAccount();
    Q_INVOKABLE void openSupportChat();

signals:
    void showDetailsChanged();

private:
    bool m_showDetails = false;
};

}  // namespace velmar
