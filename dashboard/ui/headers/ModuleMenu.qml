import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter

// The church header's menu of every module of the church's dashboard sections.
Popup {
    id: root
    property var entries: []
    // The entry at index was chosen; moduleId: its module's id ("" for the home entry).
    signal chosen(int index, string moduleId)

    padding: 0
    width: 320
    height: Math.min(list.contentHeight + 16, Math.max(200, (Window.height > 0 ? Window.height : 600) - y - 80))
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 12
        color: Theme.surfaceContainer
        border.width: 1
        border.color: Theme.outlineVariant
        PressBarrier {}
    }

    contentItem: ListView { // qmllint disable deferred-property-id
        id: list
        objectName: "moduleMenuList"
        focus: true
        clip: true
        topMargin: 8
        bottomMargin: 8
        model: root.entries
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        // The arrows walk the choosable entries as Tab does, scrolling the one reached into view.
        property int keysIndex: -1
        function step(by) {
            for (let i = keysIndex + by; i >= 0 && i < count; i += by) {
                const kind = root.entries[i].kind
                if (kind !== "module" && kind !== "home") continue
                positionViewAtIndex(i, ListView.Contain)
                const entry = itemAtIndex(i)
                if (entry) entry.takeKeys() // qmllint disable type
                return
            }
        }
        Keys.onDownPressed: step(1)
        Keys.onUpPressed: step(-1)
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            readonly property string kind: modelData.kind
            readonly property bool choosable: kind === "module" || kind === "home"
            width: ListView.view.width
            height: kind === "divider" ? 17 : 48
            function takeKeys() { tap.forceActiveFocus(Qt.TabFocusReason) }

            Rectangle {
                visible: row.kind === "divider"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: Theme.outlineVariant
            }
            Rectangle {
                anchors.fill: parent
                visible: row.choosable
                color: Qt.alpha(Theme.onSurface, tap.pressed ? 0.12 : hover.hovered ? 0.08 : 0)
            }
            Row {
                visible: row.kind !== "divider"
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: parent.width - 32
                spacing: 12
                VIcon {
                    visible: row.choosable
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.choosable ? (row.modelData.icon !== "" ? row.modelData.icon : "EvaIcons.activity") : ""
                    size: 20
                    color: Theme.onSurfaceVariant
                }
                VText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (row.choosable ? 32 : 0)
                    maxLines: 1
                    text: row.modelData.title
                    font.bold: row.kind === "title"
                    font.pixelSize: VType.bodyMedium
                    color: row.kind === "title" ? Theme.onSurfaceVariant : Theme.onSurface
                }
            }
            HoverHandler { id: hover; enabled: row.choosable; cursorShape: Qt.PointingHandCursor }
            // Tab reaches the entries too, and Enter chooses one.
            TapTarget {
                id: tap
                objectName: "moduleMenuEntry"
                enabled: row.choosable
                // Inside the entry: the list cuts what stands past its edges.
                ringOutset: -2
                onActiveFocusChanged: if (activeFocus) list.keysIndex = row.index
                onActivated: {
                    root.close()
                    root.chosen(row.index, row.modelData.module ? (row.modelData.module.id || "") : "")
                }
            }
        }
    }
}
