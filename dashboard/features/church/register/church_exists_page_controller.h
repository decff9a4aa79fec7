#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>

namespace velmar::church {

// "/auth/church/connection": the document belongs to a registered church, so the user asks to
// join it in a role instead of registering it again.
class ChurchExistsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The church's document, digits only (the navigation's record).
    Q_PROPERTY(QString document MEMBER m_document NOTIFY changed)
    // "member", "visitor" or "attendee"; "member" at first.
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY changed)
    // [{value, label}] in the order the chips show.
    Q_PROPERTY(QVariantList roles READ roles CONSTANT)
public:
    using PageController::PageController;

    QString role() const { return m_role; }
    void setRole(const QString& role);
    static QVariantList roles();

    // Sends the request; on success the page says so and, once the dialog closes, goes home.
    Q_INVOKABLE void requestAccess();

signals:
    void changed();

private:
    void finish();

    QString m_document;
    QString m_role = QStringLiteral("member");
};

}  // namespace velmar::church
