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
    // Text.HorizontalFit lets a label shrink, down to minimumPixelSize, before it is cut.
    property alias fontSizeMode: label.fontSizeMode
    property alias minimumPixelSize: label.minimumPixelSize
    // Placeholders filled in before masking (key -> value); none unless given.
    property var variables
    // Most texts have neither placeholders nor marked values: they are shown as they are,
    // without a call into the rules.
    readonly property string shownText: variables ? KitRules.maskValues(KitRules.fillVariables(text, variables), maskValues)
                                                  : text.indexOf("{{") < 0 ? text : KitRules.maskValues(text, maskValues)

    // A wrapped text's implicit width is its unwrapped width: it does not follow the width given.
    implicitWidth: Math.ceil(label.implicitWidth) + 2 * padding
    implicitHeight: label.implicitHeight + 2 * padding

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
