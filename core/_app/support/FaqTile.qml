import QtQuick
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Support

// One tile of a help-centre list; the outer corners of the list are rounded.
Item {
    id: root
    property bool first
    property bool last
    property string icon
    property string title
    property string subtitle
    property bool boldTitle: false
    signal tapped()

    width: parent ? parent.width : 0
    implicitHeight: row.implicitHeight + 40

    Rectangle { anchors.fill: parent; radius: 16; color: Theme.surfaceContainerLowest }
    Rectangle { visible: !root.first; width: parent.width; height: 16; color: Theme.surfaceContainerLowest }
    Rectangle { visible: !root.last; width: parent.width; height: 16; anchors.bottom: parent.bottom; color: Theme.surfaceContainerLowest }
    Rectangle { anchors.fill: parent; radius: 16; color: Qt.alpha(Theme.onSurface, 0.06); visible: mouse.containsMouse }
    MouseArea { id: mouse; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: root.tapped() }
    KeyTapTarget { anchors.margins: 3; radius: 13; onActivated: root.tapped() }

    RowLayout {
        id: row
        x: 20; y: 20
        width: parent.width - 40
        spacing: 0
        VIcon { visible: root.icon !== ""; name: root.icon; color: Theme.onSurface; Layout.rightMargin: 16 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            VText { visible: root.title !== ""; Layout.fillWidth: true; text: root.title; color: Theme.onSurface
                    font.pixelSize: VType.titleMedium; font.bold: root.boldTitle }
            VText { visible: root.subtitle !== ""; Layout.fillWidth: true; text: root.subtitle; maxLines: 1
                    color: Theme.onSurface; font.pixelSize: VType.bodyMedium }
        }
        MaterialGlyph { name: "chevron_right"; Layout.leftMargin: 8 }
    }
}
