pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter
import QtQuick.Controls
import Velmar.Theme

// The watch-sized window's menu: one full-width button per destination.
VScaffold {
    id: root
    property list<MenuItemDestination> entries
    property var selectDestination    // function(index)
    signal closeRequested()
    implicitHeight: Math.max(column.implicitHeight + 20, KitState.windowHeight)

    body: Item {
        Column {
            id: column
            width: parent.width
            y: 10
            spacing: 0
            ToolButton {
                objectName: "watchClose"
                anchors.horizontalCenter: parent.horizontalCenter
                contentItem: VIcon { name: "close"; size: 24; color: Theme.onSurface }
                onClicked: root.closeRequested()
            }
            Column {
                id: list
                width: parent.width
                padding: 16
                spacing: 8
                Repeater {
                    model: root.entries.length
                    delegate: VButton {
                        required property int index
                        objectName: "watchEntry" + index
                        width: list.width - 32
                        primary: false
                        secondary: true
                        verticalPadding: 16
                        label: root.entries[index].label
                        leadingIcon: root.entries[index].icon
                        onClicked: {
                            const chosen = index
                            root.closeRequested()
                            if (typeof root.selectDestination === "function") root.selectDestination(chosen)
                        }
                    }
                }
            }
        }
    }
}
