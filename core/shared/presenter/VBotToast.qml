pragma Singleton
import QtQuick
import Velmar.Presenter

// Toasts, the loading overlay and notification cards, as pages call them. Each returns the
// operation that closes what it showed.
QtObject {
    function toast(text) {
        const id = UiFeedback.showToast(text)
        return function () { UiFeedback.closeToast(id) }
    }
    function loading() {
        const id = UiFeedback.showLoading()
        return function () { UiFeedback.closeLoading(id) }
    }
    function notification(onTap, body, title) {
        const id = UiFeedback.notification(onTap || null, body, title)
        return function () { UiFeedback.closeNotification(id) }
    }
    // Removes every toast, loading overlay and notification (after the awaited work).
    function removeAll() { UiFeedback.removeAll() }
}
