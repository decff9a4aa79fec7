#pragma once

#include "core/features/_notification/domain/entities/notification_entity.h"
#include "core/_app/user/member/member_list_page.h"

namespace velmar::member {

// The notifications of the signed-in member ("user") or of the current church (any other
// audience), 30 a page, under the loading overlay while a page loads. A row is the
// notification's map plus "avatarKind" ("image", "logo", "icon"), "avatarSource",
// "hasTitle", "hasDescription" and "createdText".
class NotificationsPageController : public MemberListPage {
    Q_OBJECT
    QML_ELEMENT
    // "user" or "church", from the route.
    Q_PROPERTY(QString audience READ audience WRITE setAudience NOTIFY audienceChanged)
public:
    explicit NotificationsPageController(QObject* parent = nullptr);

    QString audience() const { return m_audience; }
    void setAudience(const QString& audience);

    static QVariant rowOf(const NotificationEntity& notification);

    // A tap on a row: its link opens outside, or in the program when a route takes it.
    Q_INVOKABLE void openLink(int row);

signals:
    void audienceChanged();

private:
    QString m_audience = QStringLiteral("user");
};

}  // namespace velmar::member
