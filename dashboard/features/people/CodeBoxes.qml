import QtQuick
import Velmar.Presenter
import Velmar.Theme

// A code typed into a row of boxes, one character each. One hidden input holds the whole code,
// so typing, erasing and pasting behave as in any text field.
Item {
    id: root
    property int length: 6
    readonly property string code: input.text
    signal edited(string code)

    readonly property real boxWidth: 40
    readonly property real gap: Math.min(16, (360 - length * boxWidth) / Math.max(1, length - 1))
    implicitWidth: length * boxWidth + (length - 1) * gap
    implicitHeight: 50

    TextInput {
        id: input
        objectName: "codeInput"
        width: 1
        height: 1
        opacity: 0
        // Hidden, but a Tab stop as any field: the boxes' border shows where the keys go.
        activeFocusOnTab: true
        maximumLength: root.length
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferLatin | Qt.ImhNoAutoUppercase
        onTextChanged: root.edited(text)
    }

    Row {
        spacing: root.gap
        Repeater {
            model: root.length
            delegate: Rectangle {
                required property int index
                readonly property string character: input.text.charAt(index)
                width: root.boxWidth
                height: 50
                radius: 16
                border.width: 2
                border.color: input.activeFocus && index === Math.min(input.text.length, root.length - 1) ? Theme.primary : Theme.outline
                color: "transparent"
                VText {
                    anchors.centerIn: parent
                    text: parent.character
                    font.pixelSize: 22
                    font.bold: true
                    color: Theme.onSurface
                    opacity: parent.character === "" ? 0 : 1
                    Behavior on opacity { NumberAnimation { duration: 300 } }
                }
            }
        }
    }
    TapHandler { onTapped: input.forceActiveFocus() }
    Component.onCompleted: input.forceActiveFocus()
}
