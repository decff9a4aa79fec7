#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>

class QQmlEngine;
class QJSEngine;
class QTimer;

namespace velmar::presenter {

// The program's toasts, loading overlays, notification cards and error dialogs. Any code may
// call it (the request layer has no page); the feedback host item of the window draws what it
// holds. Every show returns an id that closes that one item early.
class UiFeedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Toasts on screen, oldest first: {id, text}.
    Q_PROPERTY(QVariantList toasts READ toasts NOTIFY toastsChanged)
    // Loading overlays open; the host shows one blurred overlay while this is above 0.
    Q_PROPERTY(int loadingCount READ loadingCount NOTIFY loadingChanged)
    // Notification cards on screen: {id, title, body}.
    Q_PROPERTY(QVariantList notifications READ notifications NOTIFY notificationsChanged)

public:
    static constexpr int kToastMs = 3000;
    static constexpr int kNotificationMs = 17000;

    static UiFeedback* instance();
    static UiFeedback* create(QQmlEngine*, QJSEngine*);

    QVariantList toasts() const;
    int loadingCount() const { return int(m_loading.size()); }
    QVariantList notifications() const;

    Q_INVOKABLE int showToast(const QString& text, int ms = kToastMs);
    Q_INVOKABLE void closeToast(int id);
    Q_INVOKABLE int showLoading();
    Q_INVOKABLE void closeLoading(int id);
    // Removes every loading overlay at once (pages call it on success and on failure).
    Q_INVOKABLE void hideLoading();
    int showNotification(const QString& title, const QString& body, std::function<void()> onTap = {});
    // QML order: the tap operation (or null), the body, the title.
    Q_INVOKABLE int notification(const QJSValue& onTap, const QString& body, const QString& title);
    Q_INVOKABLE void tapNotification(int id);
    Q_INVOKABLE void closeNotification(int id);
    // Closes every toast, overlay and notification on screen.
    Q_INVOKABLE void removeAll();
    // The standard dialog with one closing button (errors: title "Ocorreu um erro"); the button
    // is filled unless `outlined`.
    Q_INVOKABLE void showDialog(const QString& title, const QString& message,
                                const QString& buttonText = QStringLiteral("Fechar"), bool outlined = false);

    void resetForTests();

signals:
    void toastsChanged();
    void loadingChanged();
    void notificationsChanged();
    void dialogRequested(const QString& title, const QString& message, const QString& buttonText, bool outlined);

private:
    explicit UiFeedback(QObject* parent = nullptr) : QObject(parent) {}
    struct Toast { QString text; QTimer* timer = nullptr; };
    struct Note { QString title; QString body; std::function<void()> onTap; QTimer* timer = nullptr; };
    QTimer* expiry(int ms, std::function<void()> done);
    void closeToastsAndNotifications();

    int m_next = 1;
    std::map<int, Toast> m_toasts;
    std::map<int, bool> m_loading;
    std::map<int, Note> m_notes;
};

}  // namespace velmar::presenter
