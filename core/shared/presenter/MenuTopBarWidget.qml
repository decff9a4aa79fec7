pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter
import QtQuick.Controls.impl
import Velmar.Theme

// The scrolling strip of destination chips.
Rectangle {
    id: root
    property list<MenuItemDestination> destinations
    property var selectedIndex
    property var selectDestination    // function(index); absent: chips cannot be chosen
    property string border: "automatic"
    visible: destinations.length > 0
    color: Theme.surfaceContainer
    implicitHeight: destinations.length > 0 ? 32 + 24 : 0
    implicitWidth: 400

    VScrollView {
        anchors.fill: parent
        axis: Qt.Horizontal
        padding: 12
        Row {
            spacing: 6
            Repeater {
                model: root.destinations.length
                delegate: Rectangle {
                    id: chip
                    required property int index
                    readonly property MenuItemDestination destination: root.destinations[index]
                    readonly property bool selected: root.selectedIndex === index
                    objectName: "chip" + index
                    height: 32
                    width: chipRow.implicitWidth + 16 + 8
                    radius: 16
                    color: selected ? Theme.primaryContainer : "transparent"
                    border.width: selected ? 0 : 1
                    border.color: Qt.alpha(Theme.onSurface, 0.12)
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 8
                        VIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: chip.selected && chip.destination.selectedIcon !== "" ? chip.destination.selectedIcon : chip.destination.icon
                            size: 20
                            color: chip.selected ? Theme.onPrimaryContainer : Theme.onSurface
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.destination.label
                            color: chip.selected ? Theme.onPrimaryContainer : Theme.onSurface
                            font.pixelSize: VType.px(14)
                            font.weight: chip.selected ? Font.Bold : Font.Normal
                        }
                    }
                    TapTarget {
                        enabled: typeof root.selectDestination === "function"
                        radius: chip.radius + 3
                        onActivated: if (!chip.selected) root.selectDestination(chip.index) // qmllint disable type
                    }
                }
            }
        }
    }
}
