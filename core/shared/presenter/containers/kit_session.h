#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmar::presenter {

// What the kit's views read of the session and the start-up values.
class KitSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A current user whose id has a value ("null" and blanks count as nobody).
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    // Requests go to the development gateway (the test-environment card shows).
    Q_PROPERTY(bool devGateway READ devGateway NOTIFY startupChanged)

public:
    static KitSession* instance();
    static KitSession* create(QQmlEngine*, QJSEngine*);

    bool signedIn() const;
    bool devGateway() const;
    // The developer page calls it after changing the start-up values.
    void notifyStartupChanged() { emit startupChanged(); }

signals:
    void signedInChanged();
    void startupChanged();

private:
    explicit KitSession(QObject* parent = nullptr);
};

}  // namespace velmar::presenter
