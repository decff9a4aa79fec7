import QtQuick
import Velmar.Presenter
import Velmar.Theme

// A report chart's legend: one row of dots and names, centred, scrolled sideways when wider
// than the card. entries: [{ name, color }]
Flickable {
    id: legend
    property var entries: []
    property real dotSize: 12
    property real gap: 6
    property real fontSize: VType.bodyMedium
    property color textColor: Theme.onSurface

    implicitHeight: Math.max(dotSize, row.implicitHeight)
    contentWidth: row.implicitWidth
    contentHeight: height
    clip: true
    interactive: contentWidth > width
    boundsBehavior: Flickable.StopAtBounds

    Row {
        id: row
        x: Math.max(0, (legend.width - implicitWidth) / 2)
        spacing: 16
        Repeater {
            model: legend.entries
            Row {
                id: entry
                required property var modelData
                objectName: "legendEntry " + modelData.name
                spacing: legend.gap
                Rectangle {
                    width: legend.dotSize
                    height: legend.dotSize
                    radius: legend.dotSize / 2
                    color: entry.modelData.color
                    anchors.verticalCenter: parent.verticalCenter
                }
                VText {
                    objectName: "legendName"
                    text: entry.modelData.name
                    font.pixelSize: legend.fontSize
                    color: legend.textColor
                }
            }
        }
    }
}
