import QtQuick
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter

// One row of a settings box: icon, title with an optional description, trailing control
// (a right arrow unless one is given).
Item {
    id: row
    property string icon
    property string title
    property string description
    property Component trailing
    property bool external: false
    signal tapped()

    implicitHeight: layout.implicitHeight + 24
    Layout.fillWidth: true

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.tapped()
        Rectangle { anchors.fill: parent; color: Theme.onSurface; opacity: parent.containsMouse ? 0.05 : 0 }
    }
    // A row with its own control leaves the keys to that control.
    KeyTapTarget { enabled: !row.trailing; anchors.margins: 3; radius: 4; onActivated: row.tapped() }
    RowLayout {
        id: layout
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: parent.width - 32
        spacing: 16
        VIcon { name: row.icon; size: 22; color: Theme.onSurface }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            VText { Layout.fillWidth: true; text: row.title; font.bold: true; color: Theme.onSurface }
            VText {
                Layout.fillWidth: true
                visible: row.description !== ""
                text: row.description
                color: Theme.onSurfaceVariant
                font.pixelSize: 12 * Theme.fontScale
            }
        }
        Loader {
            sourceComponent: row.trailing ? row.trailing : arrow
        }
    }
    Component {
        id: arrow
        VIcon {
            name: row.external ? "EvaIcons.externalLinkOutline" : "EvaIcons.arrowIosForwardOutline"
            size: 20
            color: Theme.onSurfaceVariant
        }
    }
}
