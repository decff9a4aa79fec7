pragma Singleton
import QtQuick

// The kit's modal openers. They show through the window's VFeedbackHost; each takes an
// optional operation called with the value the modal closed with (undefined when dismissed).
QtObject {
    // The window's VFeedbackHost. Untyped: that type reads this singleton, and a property of
    // its type here would make the two files depend on each other, which the engine refuses.
    property var host

    // A page as a dialog on windows wider than 500, else as a bottom sheet.
    function openModalPage(component, properties, onClosed) {
        if (!host) { console.warn("VModal: no feedback host"); return null }
        return host.openModal(component, properties || {}, onClosed)
    }
    // A page as a bottom sheet on every window width.
    function openBottomSheet(component, properties, onClosed) {
        if (!host) { console.warn("VModal: no feedback host"); return null }
        return host.openSheet(component, properties || {}, onClosed)
    }
    // The standard dialog. options: description, content (Component), buttons
    // ([{label, value, primary, secondary, outlined}]), barrierDismissible (default true).
    function showVDialog(title, options, onClosed) {
        if (!host) { console.warn("VModal: no feedback host"); return null }
        return host.openDialog(title, options || {}, onClosed)
    }
    // A dialog that asks for one text: options labelText, hintText, text, maxLength, confirmLabel
    // ("Salvar") and dismissLabel ("Cancelar"). Closes with the text, or undefined when dismissed.
    function askText(title, options, onClosed) {
        if (!host) { console.warn("VModal: no feedback host"); return null }
        const o = options || {}
        return host.openDialog(title, {
            description: o.description || "",
            field: { labelText: o.labelText, hintText: o.hintText, text: o.text, maxLength: o.maxLength },
            buttons: [{ label: o.dismissLabel || "Cancelar", outlined: true },
                      { label: o.confirmLabel || "Salvar", primary: true }]
        }, onClosed)
    }
    function showHelperText(text, title, onClosed) {
        return openModalPage(host ? host.helperTextComponent() : null, { text: text, title: title }, onClosed)
    }
    // Closes the most recent modal with a value.
    function closeTop(value) { if (host) host.closeTop(value) }
    // The top modal page steps aside while a page it opened is shown, and comes back after.
    function suspendTop(on) { if (host) host.suspendTop(on) }
}
