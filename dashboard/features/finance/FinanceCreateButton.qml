import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The frame's "+": opens over a dimmed screen with the creation shortcuts above it.
Item {
    id: root
    property var shortcuts: []
    property bool open: false
    signal picked(int index)
    // Where the button sits in the window, taken on opening: the layer above lives in the
    // window's content item, and a mapping in a binding would not follow the layout.
    property point windowPos: Qt.point(0, 0)
    // The keys go to the shortcuts while open, so Escape closes here instead of leaving the page,
    // and back to the button after.
    onOpenChanged: {
        if (open) {
            windowPos = root.mapToItem(root.Window.contentItem, 0, 0)
            const first = shortcutRows.itemAt(0)
            if (first) first.key.forceActiveFocus()
            else layer.forceActiveFocus()
        } else if (layer.activeFocus || layer.contains(layer.Window.activeFocusItem)) {
            placed.item.key.forceActiveFocus()
        }
    }

    implicitWidth: 56
    implicitHeight: 56

    // The dim layer covers the whole window while open; a tap outside closes.
    Rectangle {
        id: layer
        // Whether the window's focused item lies inside this layer.
        function contains(item) {
            for (let i = item; i; i = i.parent) if (i === layer) return true
            return false
        }
        parent: root.Window.contentItem
        visible: opacity > 0
        opacity: root.open ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
        z: 900
        MouseArea { anchors.fill: parent; onClicked: root.open = false }
        Keys.onShortcutOverride: (event) => event.accepted = root.open && event.key === Qt.Key_Escape
        Keys.onEscapePressed: root.open = false

        Column {
            x: root.windowPos.x + root.width - width
            y: root.windowPos.y - height - 12
            spacing: 12
            Repeater {
                id: shortcutRows
                model: root.shortcuts
                delegate: Row {
                    id: entry
                    required property var modelData
                    required property int index
                    property alias key: shortcutKey
                    objectName: "financeShortcut" + index
                    anchors.right: parent.right
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 8
                        color: Theme.surfaceContainerHigh
                        width: label.implicitWidth + 16
                        height: label.implicitHeight + 8
                        VText { id: label; anchors.centerIn: parent; text: entry.modelData.label; color: Theme.onSurface }
                    }
                    Rectangle {
                        width: 44; height: 44; radius: 12
                        color: Theme.primaryContainer
                        VIcon { anchors.centerIn: parent; name: entry.modelData.icon; color: Theme.onPrimaryContainer }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: { root.open = false; root.picked(entry.index) }
                        }
                        KeyTapTarget {
                            id: shortcutKey
                            radius: 15
                            enabled: root.open
                            onActivated: { root.open = false; root.picked(entry.index) }
                        }
                    }
                }
            }
        }

        // The button again above the dim layer, turned into the close mark.
        Loader {
            x: root.windowPos.x
            y: root.windowPos.y
            width: root.width
            height: root.height
            sourceComponent: fab
        }
    }

    Loader { id: placed; anchors.fill: parent; sourceComponent: fab }
    Component {
        id: fab
        Rectangle {
            property alias key: fabKey
            radius: 16
            color: Theme.primary
            Text {
                anchors.centerIn: parent
                text: "+"
                color: Theme.onPrimary
                font.pixelSize: 30
                rotation: root.open ? 45 : 0
                Behavior on rotation { NumberAnimation { duration: 150 } }
            }
            TapTarget { id: fabKey; keepsPress: true; objectName: "createKey"; radius: 19; onActivated: root.open = !root.open }
        }
    }
}
