#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmar::shell {

// Ties the routed view to the rest of the program once the root view is up: the navigator
// key and the kit's back button drive the router, toasts go to the feedback host, the theme
// follows the settings store, and the navigation observer sees every route change.
class Shell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether the theme is dark now (the store's mode; "system" follows the platform palette).
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
public:
    static Shell* instance();
    static Shell* create(QQmlEngine*, QJSEngine*);

    // Called by the root view when it is shown (true) and when it goes (false).
    Q_INVOKABLE void attach(bool shown);

    bool dark() const;
    // Seed, brightness and font scale of the Theme singleton from the settings store.
    void applyTheme();

signals:
    void darkChanged();

private:
    explicit Shell(QObject* parent = nullptr);
    bool systemDark() const;
    bool m_connected = false;
};

}  // namespace velmar::shell
