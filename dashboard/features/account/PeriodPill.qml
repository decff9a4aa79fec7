import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The pill that shows a date or a period and opens its picker.
Rectangle {
    id: root
    property string text
    signal tapped()
    objectName: "periodPill"
    width: row.implicitWidth + 48
    height: row.implicitHeight + 16
    radius: 80
    color: Theme.primaryContainer
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 12
        VIcon { name: "EvaIcons.calendarOutline"; size: 22; color: Theme.onPrimaryContainer; anchors.verticalCenter: parent.verticalCenter }
        VText { text: root.text; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onPrimaryContainer; anchors.verticalCenter: parent.verticalCenter }
    }
    TapTarget { objectName: "periodKey"; radius: root.radius + 3; onActivated: root.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
