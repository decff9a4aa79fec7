#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::push {

// A notification as the program shows it.
struct StandardNotification {
    QString title;
    QString body;
    std::optional<QString> link;
    bool operator==(const StandardNotification&) const = default;
};

// Push set-up, started (not awaited) each time the home dashboard opens. Every instance
// shares one foreground listener for the process, however often the home page opens:
// one message shows one card.
class PushNotificationService : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PushNotificationService(QObject* parent = nullptr) : QObject(parent) {}

    // Never fails; a failing step skips the ones after it.
    QCoro::Task<void> initializeFirebase();
    // Installs the process's foreground listener unless it is there already.
    void configureForegroundNotification();
    // This installation's messaging token, or none.
    QCoro::Task<std::optional<QString>> getToken();

    // From the QML page: starts initializeFirebase without waiting.
    Q_INVOKABLE void start();

    static StandardNotification extractNotificationData(const QVariantMap& message);
    // A message while the program is in the foreground: the notification card, or nothing for
    // a data-only message.
    static void showForeground(const QVariantMap& message);
    // Tests: how many listeners the process has (0 or 1), and a fresh start.
    static int listenerCount();
    static void resetForTests();
};

// A message while the program is not in the foreground: only makes sure the cloud project
// is initialised with the options kept at start-up.
QCoro::Task<void> firebaseMessagingBackgroundHandler(QVariantMap message);

}  // namespace velmar::push
