import QtQuick
import Velmar.Presenter.Components
import Velmar.Theme

// The charts' tooltip box: one or more lines ("\n"), bold, over a point (anchorX, anchorY),
// centred on it and kept inside the chart.
Rectangle {
    id: tip
    property string text
    property real anchorX: 0
    property real anchorY: 0
    property real gap: 8
    property real maxWidth: 200
    property real padding: 8
    property color textColor: Theme.onPrimaryContainer
    property int alignment: Text.AlignHCenter
    property real boundsWidth: parent ? parent.width : 0

    visible: text !== ""
    color: Theme.primaryContainer
    radius: 8
    width: Math.min(label.implicitWidth, maxWidth - 2 * padding) + 2 * padding
    height: label.implicitHeight + 2 * padding
    x: Math.max(0, Math.min(boundsWidth - width, anchorX - width / 2))
    y: Math.max(0, anchorY - height - gap)
    z: 20

    Text {
        id: label
        x: tip.padding
        y: tip.padding
        width: Math.min(implicitWidth, tip.maxWidth - 2 * tip.padding)
        text: tip.text
        wrapMode: Text.Wrap
        horizontalAlignment: tip.alignment
        font.bold: true
        font.pixelSize: 12
        color: tip.textColor
    }
}
