import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// One accounting view of a month: the net, and what came in and went out with their bars.
Rectangle {
    id: card
    // {title, description, inLabel, outLabel, in, out, net, inFill, outFill}.
    property var view: ({})
    property string netText
    property string inText
    property string outText
    readonly property bool up: (view.net || 0) >= 0
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: Theme.surfaceContainerLow
    border.color: Theme.outlineVariant

    component Bar: Rectangle {
        property real fill: 0
        property color tint
        height: 8
        radius: 4
        color: Theme.surfaceContainerHighest
        Rectangle { width: parent.width * Math.max(0, Math.min(1, parent.fill)); height: parent.height; radius: 4; color: parent.tint }
    }

    Column {
        id: column
        x: 16; y: 16
        width: card.width - 32
        spacing: 8
        VText { width: parent.width; text: card.view.title || ""; font.bold: true; color: Theme.onSurface }
        VText { width: parent.width; text: card.view.description || ""; color: Theme.onSurfaceVariant }
        Row {
            spacing: 6
            VIcon { anchors.verticalCenter: parent.verticalCenter; name: card.up ? "EvaIcons.arrowUpward" : "EvaIcons.arrowDownward"
                    size: 22; color: card.up ? Theme.success : Theme.error }
            VText { objectName: "netAmount"; text: card.netText; font.bold: true; font.pixelSize: VType.headlineSmall
                    color: card.up ? Theme.success : Theme.error }
        }
        Item {
            width: parent.width; height: 22
            VText { text: card.view.inLabel || ""; color: Theme.onSurface }
            VText { anchors.right: parent.right; text: card.inText; color: Theme.onSurface }
        }
        Bar { width: parent.width; fill: card.view.inFill || 0; tint: Theme.success }
        Item {
            width: parent.width; height: 22
            VText { text: card.view.outLabel || ""; color: Theme.onSurface }
            VText { anchors.right: parent.right; text: card.outText; color: Theme.onSurface }
        }
        Bar { width: parent.width; fill: card.view.outFill || 0; tint: Theme.error }
    }
}
