/*
 * Holds the window's toasts, overlays and notification cards in maps keyed by id, and signals QML
 * to read the lists again after a change. One counter numbers all three kinds, so the maps' order
 * is the order of showing. Toasts and cards carry a timer that closes them; overlays stay until
 * they are closed. Dialogs are not stored, only signalled.
 */
#include "core/shared/presenter/ui_feedback.h"

#include <QQmlEngine>
#include <QTimer>

namespace velmar::presenter {

// Created on first use and never deleted, so it has no destruction order to respect at exit.
UiFeedback* UiFeedback::instance() {
    static UiFeedback* feedback = new UiFeedback();
    return feedback;
}

UiFeedback* UiFeedback::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine could delete the object that C++ code still uses.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QVariantList UiFeedback::toasts() const {
    QVariantList list;
    for (const auto& [id, t] : m_toasts) list.append(QVariantMap{{"id", id}, {"text", t.text}});
    return list;
}

QVariantList UiFeedback::notifications() const {
    QVariantList list;
    for (const auto& [id, n] : m_notes)
        list.append(QVariantMap{{"id", id}, {"title", n.title}, {"body", n.body}});
    return list;
}

QTimer* UiFeedback::expiry(int ms, std::function<void()> done) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, std::move(done));
    timer->start(ms);
    return timer;
}

int UiFeedback::showToast(const QString& text, int ms) {
    const int id = m_next++;
    m_toasts[id] = Toast{text, expiry(ms, [this, id] { closeToast(id); })};
    emit toastsChanged();
    return id;
}

void UiFeedback::closeToast(int id) {
    auto it = m_toasts.find(id);
    // Closing twice is harmless: a timer that fires after an early close finds no entry.
    if (it == m_toasts.end()) return;
    // Deleted later because this may be running inside that timer's own timeout signal.
    it->second.timer->deleteLater();
    m_toasts.erase(it);
    emit toastsChanged();
}

int UiFeedback::showLoading() {
    const int id = m_next++;
    m_loading[id] = true;
    emit loadingChanged();
    return id;
}

void UiFeedback::closeLoading(int id) {
    // An id already swept away by hideLoading erases nothing and signals nothing.
    if (m_loading.erase(id)) emit loadingChanged();
}

void UiFeedback::hideLoading() {
    if (m_loading.empty()) return;
    m_loading.clear();
    emit loadingChanged();
}

int UiFeedback::showNotification(const QString& title, const QString& body, std::function<void()> onTap) {
    const int id = m_next++;
    m_notes[id] = Note{title, body, std::move(onTap), expiry(kNotificationMs, [this, id] { closeNotification(id); })};
    emit notificationsChanged();
    return id;
}

int UiFeedback::notification(const QJSValue& onTap, const QString& body, const QString& title) {
    std::function<void()> tap;
    // Null or another non-callable value leaves the function empty, which tapNotification treats
    // as a card without an operation.
    if (onTap.isCallable()) tap = [onTap]() mutable { onTap.call(); };
    return showNotification(title, body, std::move(tap));
}

void UiFeedback::tapNotification(int id) {
    auto it = m_notes.find(id);
    if (it == m_notes.end()) return;
    if (it->second.onTap) {
        auto tap = it->second.onTap;  // the operation may close this very card
        tap();
    } else {
        // A card without an operation clears all toasts and cards, not just itself.
        closeToastsAndNotifications();
    }
}

void UiFeedback::closeNotification(int id) {
    auto it = m_notes.find(id);
    if (it == m_notes.end()) return;
    it->second.timer->deleteLater();
    m_notes.erase(it);
    emit notificationsChanged();
}

void UiFeedback::removeAll() {
    closeToastsAndNotifications();
    hideLoading();
}

void UiFeedback::closeToastsAndNotifications() {
    // Noted before clearing so that only lists that really changed are signalled, and only once
    // both are empty.
    const bool toasts = !m_toasts.empty();
    const bool notes = !m_notes.empty();
    for (auto& [id, t] : m_toasts) t.timer->deleteLater();
    for (auto& [id, n] : m_notes) n.timer->deleteLater();
    m_toasts.clear();
    m_notes.clear();
    if (toasts) emit toastsChanged();
    if (notes) emit notificationsChanged();
}

void UiFeedback::showDialog(const QString& title, const QString& message, const QString& buttonText, bool outlined) {
    emit dialogRequested(title, message, buttonText, outlined);
}

void UiFeedback::resetForTests() {
    removeAll();
    m_next = 1;
}

}  // namespace velmar::presenter

#include "moc_ui_feedback.cpp"
