import QtQuick
import QtQuick.Templates as T
import Velmar.Presenter
import Velmar.Theme

// Pull-to-refresh over a Flickable (a VScrollView's `flickable`): a touch or mouse drag past the
// top, wheel or touchpad scrolling up while at the top, or F5. Lay it over the scrolling area;
// on desktop a small refresh button in its corner shows that the list can be refreshed.
Item {
    id: root
    property Flickable flickable
    // The page's refresh is running: the indicator spins and no new refresh starts.
    property bool refreshing: false
    property real threshold: 72
    // The corner button and its tooltip; off for pages that show their own.
    property bool showHint: true
    // Room the corner button takes from the right of the list's top line: a title there keeps
    // clear of it, or its last word would stand under the button.
    readonly property real hintRoom: showHint ? hint.width + 2 * hint.anchors.margins : 0
    readonly property real pull: rule.pull
    readonly property bool armed: rule.armed
    signal refresh()

    PullToRefreshState {
        id: rule
        flickable: root.flickable
        threshold: root.threshold
        refreshing: root.refreshing
        onRefresh: root.refresh()
    }

    // A drag may go past the top; flicks still stop at the bounds.
    Binding {
        target: root.flickable
        property: "boundsBehavior"
        value: Flickable.DragOverBounds
        when: root.flickable !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
    Connections {
        target: root.flickable
        function onContentYChanged() {
            rule.contentMoved(root.flickable.originY - root.flickable.contentY, root.flickable.dragging)
        }
        function onDraggingChanged() { if (!root.flickable.dragging) rule.dragEnded() }
    }

    Shortcut {
        sequence: "F5"
        enabled: root.visible && root.enabled
        onActivated: rule.trigger()
    }

    // The pull indicator: slides down with the pull, turns with it, spins while refreshing;
    // built only while a pull or a refresh shows it.
    Loader {
        id: indicatorLoader
        objectName: "pullIndicator"
        readonly property real shown: root.refreshing ? root.threshold : Math.min(root.pull, root.threshold * 1.5)
        anchors.fill: parent
        active: shown > 4
        sourceComponent: Item {
            Rectangle {
                id: indicator
                width: 40
                height: 40
                radius: 20
                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.min(indicatorLoader.shown, root.threshold) * 0.8 - height / 2
                color: Theme.surfaceContainerHigh
                border.color: Qt.alpha(Theme.outline, 0.3)
                opacity: root.refreshing ? 1 : Math.min(1, root.pull / root.threshold)
                VIcon {
                    anchors.centerIn: parent
                    visible: !root.refreshing
                    name: "EvaIcons.refresh"
                    size: 22
                    color: root.armed ? Theme.primary : Theme.onSurfaceVariant
                    rotation: 360 * Math.min(1, root.pull / root.threshold)
                }
                VBusyIndicator {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    running: root.refreshing
                    visible: root.refreshing
                }
            }
            VText {
                objectName: "pullHint"
                visible: !root.refreshing
                anchors.horizontalCenter: parent.horizontalCenter
                y: indicator.y + indicator.height + 6
                text: root.armed ? "Solte para atualizar" : "Puxe para atualizar"
                color: Theme.onSurfaceVariant
                font.pixelSize: VType.bodySmall
            }
        }
    }

    // Desktop hint: a mouse cannot pull like a finger, so the action is also in sight. It shows
    // at the top of the list, where a pull starts; scrolled down, the rows pass under its corner
    // and it would stand over their own buttons.
    T.AbstractButton {
        id: hint
        objectName: "refreshHint"
        readonly property bool atTop: !root.flickable || root.flickable.contentY <= root.flickable.originY + 1
        visible: root.showHint && (atTop || activeFocus)
        enabled: !root.refreshing
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        width: 36
        height: 36
        hoverEnabled: true
        onClicked: rule.trigger()
        T.ToolTip.visible: hovered
        T.ToolTip.delay: 400
        T.ToolTip.text: "Atualizar (F5)"
        background: Rectangle {
            radius: 18
            color: hint.hovered ? Theme.surfaceContainerHighest : Theme.surfaceContainerHigh
            opacity: hint.enabled ? 1 : 0.5
            FocusRing { shown: hint.visualFocus; radius: 21 }
        }
        contentItem: Item {
            VIcon { anchors.centerIn: parent; name: "EvaIcons.refresh"; size: 20; color: Theme.onSurfaceVariant }
        }
    }
}
