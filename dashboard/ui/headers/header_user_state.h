#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmar::headers {

// What both headers (and the home tab's narrow app bar) show of the signed-in user, following
// the user store.
class HeaderUserState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The avatar address when it is a real text, else "" (the person outline shows).
    Q_PROPERTY(QString avatar READ avatar NOTIFY userChanged)
    // The user has a real id: the assistant button shows.
    Q_PROPERTY(bool hasUserId READ hasUserId NOTIFY userChanged)
    // Where the home header's profile button leads: the profile, or sign-in without an id.
    Q_PROPERTY(QString homeProfileTarget READ homeProfileTarget NOTIFY userChanged)
    // Where the church header's profile button leads.
    Q_PROPERTY(QString profileTarget READ profileTarget NOTIFY userChanged)

public:
    explicit HeaderUserState(QObject* parent = nullptr);

    QString avatar() const;
    bool hasUserId() const;
    QString homeProfileTarget() const;
    QString profileTarget() const;

signals:
    void userChanged();
};

}  // namespace velmar::headers
