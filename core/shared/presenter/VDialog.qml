import QtQuick
import Velmar.Presenter
import QtQuick.Templates as T
import Velmar.Theme

// The standard alert dialog (errors: "Ocorreu um erro", the message, "Fechar"). Marked values
// in its texts are always masked.
T.Popup {
    id: root
    property string title
    property string description
    property Component content
    property var buttons: []          // [{label, value, primary, secondary, outlined}]; none: "Fechar"
    property bool barrierDismissible: true
    property var result
    // One-field dialogs: {labelText, hintText, text, maxLength}. The confirming button, or Enter
    // in the field, closes the dialog with the typed text.
    property var field: null
    property string fieldText: field && field.text ? field.text : ""
    // Dismissing buttons left, the confirming (filled) one last, the row at the bottom right.
    readonly property var shownButtons: KitRules.dialogButtons(buttons || [])
    signal finished(var value)

    function finish(value) { result = value; close() }
    // A confirming button closes a one-field dialog with the text, any other with its value.
    function answer(button) {
        if (button.role === "confirm" && field) finish(fieldText)
        else finish(button.value)
    }
    // Enter where no button has the focus: the default button, which is the confirming one, or
    // the only one there is. A button that Tab reached answers Enter itself.
    function confirm() {
        const last = shownButtons[shownButtons.length - 1]
        if (last.role === "confirm" || shownButtons.length === 1) answer(last)
    }

    modal: true
    // Holds the keyboard while open: Escape reaches it, and Tab stays off the page behind.
    focus: true
    anchors.centerIn: parent
    closePolicy: barrierDismissible ? T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape : T.Popup.NoAutoClose
    width: Math.min(560, Math.max(280, (parent ? parent.width : 600) - 48))
    padding: 24
    implicitHeight: contentHeight + topPadding + bottomPadding
    onClosed: finished(result)

    T.Overlay.modal: Rectangle { color: Qt.alpha(Theme.scrim, 0.32) }

    background: Rectangle { radius: 28; color: Theme.surfaceContainerHigh; PressBarrier {} }

    contentItem: Column { // qmllint disable deferred-property-id
        spacing: 16
        // Holds the keyboard when the dialog opens, so Enter reaches the default button.
        focus: true
        Keys.onReturnPressed: root.confirm()
        Keys.onEnterPressed: root.confirm()
        VTextWidget {
            width: parent.width
            text: root.title
            maskValues: true
            color: Theme.onSurface
            font.pixelSize: VType.titleLarge
        }
        VScrollView {
            width: parent.width
            height: Math.min(body.childrenRect.height, (root.parent ? root.parent.height : 600) * 0.6)
            visible: body.childrenRect.height > 0
            Column {
                id: body
                width: parent.width
                spacing: 12
                VTextWidget {
                    width: parent.width
                    visible: root.description !== ""
                    text: root.description
                    maskValues: true
                    color: Theme.onSurfaceVariant
                    font.pixelSize: VType.bodyMedium
                }
                Loader { width: parent.width; sourceComponent: root.content }
                Loader {
                    width: parent.width
                    active: root.field !== null
                    sourceComponent: VTextField {
                        objectName: "dialogField"
                        labelText: root.field.labelText || ""
                        hintText: root.field.hintText || ""
                        text: root.field.text || ""
                        maxLength: root.field.maxLength || -1
                        autofocus: true
                        onChanged: (typed) => root.fieldText = typed
                        onFieldSubmitted: root.confirm()
                    }
                }
            }
        }
        // The buttons in reading order, so Tab meets them as drawn (left to right), the row
        // ending at the right edge.
        AlignedFlow {
            width: parent.width
            alignment: Qt.AlignRight
            spacing: 8
            Repeater {
                model: root.shownButtons
                delegate: VButton {
                    required property var modelData
                    objectName: "dialogButton_" + modelData.role
                    label: modelData.label
                    primary: modelData.primary
                    secondary: !!modelData.secondary
                    outlined: !!modelData.outlined
                    onClicked: root.answer(modelData) // qmllint disable unqualified
                }
            }
        }
    }
}
