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
    readonly property var shownButtons: buttons && buttons.length ? buttons : [{ label: "Fechar" }]
    signal finished(var value)

    function finish(value) { result = value; close() }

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

    background: Rectangle { radius: 28; color: Theme.surfaceContainerHigh }

    contentItem: Column { // qmllint disable deferred-property-id
        spacing: 16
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
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            layoutDirection: Qt.RightToLeft
            Repeater {
                model: root.shownButtons
                delegate: VButton {
                    required property var modelData
                    label: modelData.label
                    primary: modelData.primary !== undefined ? modelData.primary : true
                    secondary: !!modelData.secondary
                    outlined: !!modelData.outlined
                    onClicked: root.finish(modelData.value) // qmllint disable unqualified
                }
            }
        }
    }
}
