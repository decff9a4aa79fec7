#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmar::auth {

// The greeting after a registration: the current user's first name.
class RegisterWelcomePageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "Olá, <first name>!" ("Olá!" when no user is signed in).
    Q_PROPERTY(QString greeting READ greeting NOTIFY greetingChanged)

public:
    explicit RegisterWelcomePageController(QObject* parent = nullptr);
    static QString firstName(const QString& name);
    QString greeting() const;
    Q_INVOKABLE void begin();

signals:
    void greetingChanged();
};

}  // namespace velmar::auth
