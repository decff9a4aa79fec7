import QtQuick
import Velmar.Presenter
import Velmar.Theme

// Draws a kit text; values between double braces lose their braces, or read "••••" while masked.
Item {
    id: root
    property string text
    property bool maskValues: true
    property alias hideValues: root.maskValues
    property int maxLines: 1000
    property int textAlign: Text.AlignLeft
    property real padding: 0
    property alias font: label.font
    property alias color: label.color
    property alias lineCount: label.lineCount
    property alias truncated: label.truncated
    // Placeholders filled in before masking (key -> value).
    property var variables: ({})
    readonly property string shownText: KitRules.maskValues(KitRules.fillVariables(text, variables), maskValues)

    implicitWidth: Math.ceil(natural.implicitWidth) + 2 * padding
    implicitHeight: label.implicitHeight + 2 * padding

    // Unwrapped width, so the implicit width does not follow the width it is given.
    Text {
        id: natural
        visible: false
        text: label.text
        font: label.font
        textFormat: Text.PlainText
    }
    Text {
        id: label
        x: root.padding
        y: root.padding
        width: Math.max(0, root.width - 2 * root.padding)
        text: root.shownText
        textFormat: Text.PlainText
        // Lines break between words only: "Contribui / r" is never drawn.
        wrapMode: Text.WordWrap
        maximumLineCount: root.maxLines
        elide: Text.ElideRight
        horizontalAlignment: root.textAlign
        color: Theme.onSurface
        font.pixelSize: VType.bodyMedium
    }
}
