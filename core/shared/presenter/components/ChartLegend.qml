pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter.Components
import Velmar.Theme

// A chart's legend: one entry per row (column) or wrapping rows (flow), each a colour mark
// and its text. entries: [{ color, text }]
Item {
    id: legend
    property var entries: []
    property string mark: "square"   // "square" or "dot"
    property real markSize: 15
    property real markRadius: mark === "dot" ? markSize / 2 : 6
    property bool flow: false
    property real spacing: flow ? 10 : 6
    property bool bold: true
    property real fontSize: 13
    property color textColor: Theme.onSurface

    implicitWidth: flow ? width : column.implicitWidth
    implicitHeight: flow ? wrap.implicitHeight : column.implicitHeight

    Component {
        id: entry
        Row {
            id: item
            required property var modelData
            spacing: 6
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: legend.markSize
                height: legend.markSize
                radius: legend.markRadius
                color: item.modelData.color
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: item.modelData.text
                font.bold: legend.bold
                font.pixelSize: legend.fontSize
                color: legend.textColor
                elide: Text.ElideRight
                // Wrapping rows cut a text longer than the legend; a column is as wide as its texts.
                width: legend.flow ? Math.min(implicitWidth, Math.max(0, legend.width - legend.markSize - 6)) : implicitWidth
            }
        }
    }
    Column {
        id: column
        visible: !legend.flow
        spacing: legend.spacing
        Repeater { model: legend.flow ? [] : legend.entries; delegate: entry }
    }
    Flow {
        id: wrap
        visible: legend.flow
        width: legend.width
        spacing: legend.spacing
        Repeater { model: legend.flow ? legend.entries : []; delegate: entry }
    }
}
