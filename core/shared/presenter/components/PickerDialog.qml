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
    Component.onCompleted: {
        const ok = standardButton(Dialog.Ok)
        if (ok) ok.text = "OK"
        const cancel = standardButton(Dialog.Cancel)
        if (cancel) cancel.text = "Cancelar"
    }
}
