import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// A pill that opens the search.
Item {
    id: root
    property var modules: []
    implicitWidth: 400
    implicitHeight: pill.height

    Rectangle {
        id: pill
        objectName: "searchPill"
        x: 24
        width: root.width - 48
        height: row.implicitHeight + 32
        radius: 80
        color: tap.pressed ? Theme.surfaceContainerHigh : Theme.surfaceContainerLowest
        border.width: 1
        border.color: Theme.surfaceContainerHighest
        // A MouseArea, not a TapHandler: Qt 6.4 still hands a press inside a modal sheet or
        // dialog to the pointer handlers of the page under it, so a tile of the menu sheet that
        // lies over this pill would open the search too.
        MouseArea {
            id: tap
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Navigation.push(SectionRules.searchRoute)
        }
        KeyTapTarget { radius: parent.radius + 3; onActivated: Navigation.push(SectionRules.searchRoute) }
        Row {
            id: row
            x: 20
            width: parent.width - 40
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            VIcon { name: "EvaIcons.searchOutline"; color: Theme.onSurfaceVariant; anchors.verticalCenter: parent.verticalCenter }
            VText {
                width: parent.width - 36
                maxLines: 1
                text: "Buscar por igreja, devocionais, pessoas e eventos"
                font.pixelSize: VType.titleMedium
                font.bold: true
                color: Theme.onSurfaceVariant
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
