import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Theme

// A dialog of the controls as the kit shows it: centred, holding the keyboard, its "OK" and
// "Cancelar" in Portuguese, the page behind dimmed by the theme's scrim as under the kit's own
// dialogs (the style's dark dimming is a light veil). It closes at once: a page that goes while
// the style's fade-out still runs takes the dialog with it, and the toolkit then lays out its
// half-destroyed content and crashes.
Dialog {
    modal: true
    exit: null
    Overlay.modal: Rectangle { color: Qt.alpha(Theme.scrim, 0.32) }
    anchors.centerIn: Overlay.overlay
    focus: true
    font.capitalization: Font.MixedCase  // labels as written, not in the style's capitals
    PressBarrier {}
    // The item that held the keys when the picker opened has them again once it closes (the
    // toolkit hands them to the window, and the next Tab starts over at the top of the page).
    // A picker opened from another one's choice is given the first one's item.
    property Item returnFocus: null
    function heldOutsidePopups() {
        const held = parent ? parent.Window.activeFocusItem : null
        for (let p = held; p; p = p.parent) if (String(p).startsWith("QQuickPopupItem")) return null
        return held
    }
    onAboutToShow: if (!returnFocus) returnFocus = heldOutsidePopups()
    onClosed: {
        const now = parent ? parent.Window.activeFocusItem : null
        const dropped = now === null || (parent && now === parent.Window.contentItem)
        if (returnFocus && dropped) returnFocus.forceActiveFocus()
        returnFocus = null
    }
    Component.onCompleted: {
        const ok = standardButton(Dialog.Ok)
        if (ok) ok.text = "OK"
        const cancel = standardButton(Dialog.Cancel)
        if (cancel) cancel.text = "Cancelar"
    }
}
