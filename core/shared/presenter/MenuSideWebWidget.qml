pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter
import QtQuick.Templates as T
import Velmar.Theme

// The collapsible side bar of wide windows. Starts expanded each time it is created.
Item {
    id: root
    property list<MenuItemDestination> destinations
    property var selectedIndex
    property var selectDestination    // function(index); absent: items do not react
    property bool framed: true
    property bool expanded: true
    implicitWidth: (expanded ? 216 : 80) + (framed ? 0 : 24)
    clip: true
    Behavior on implicitWidth { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

    Column {
        id: list
        x: 8
        y: 8
        width: root.width - 16 - (root.framed ? 0 : 24)
        spacing: 3
        Repeater {
            model: root.destinations.length
            delegate: Rectangle {
                id: item
                required property int index
                readonly property MenuItemDestination destination: root.destinations[index]
                readonly property bool selected: root.selectedIndex === index
                objectName: "sideItem" + index
                width: list.width
                height: 48
                radius: 16
                color: selected ? Theme.primaryContainer : hover.hovered ? Qt.alpha(Theme.onSurface, 0.06) : "transparent"
                VIcon {
                    id: icon
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    name: item.selected && item.destination.selectedIcon !== "" ? item.destination.selectedIcon : item.destination.icon
                    size: 22
                    color: item.selected ? Theme.onPrimaryContainer : Theme.onSurface
                }
                Text {
                    visible: root.expanded
                    anchors.left: icon.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.destination.label
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: item.selected ? Theme.onPrimaryContainer : Theme.onSurface
                    font.pixelSize: VType.px(14)
                    font.bold: true
                }
                HoverHandler { id: hover }
                T.ToolTip.visible: !root.expanded && hover.hovered
                T.ToolTip.text: item.destination.label
                TapTarget {
                    enabled: typeof root.selectDestination === "function"
                    radius: 19
                    onActivated: root.selectDestination(item.index) // qmllint disable type
                }
            }
        }
    }

    VToolButton {
        id: toggle
        objectName: "sideToggle"
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        contentItem: VIcon { name: "chevronLeft"; size: 22; color: Theme.onSurface }
        rotation: root.expanded ? 0 : 180
        Behavior on rotation { NumberAnimation { duration: 300 } }
        T.ToolTip.visible: hovered
        T.ToolTip.text: root.expanded ? "Minimizar menu" : "Expandir menu"
        onClicked: root.expanded = !root.expanded
    }
}
