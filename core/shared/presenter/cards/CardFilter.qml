import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers

// The pill chip: a filter choice or a small action. It never changes its own selection; the
// page rebuilds it with `selected` on the chosen one.
Item {
    id: root
    property string title
    property string icon            // leading icon name
    property alias leadingIcon: root.icon
    property string trailingIcon
    property bool selected: false
    property alias isSelected: root.selected
    property bool shadow: false
    property alias hasShadow: root.shadow
    property bool glass: false
    property alias isGlass: root.glass
    property var tapAction                // function() or null: without it presses do nothing
    property var backgroundColor
    property var foregroundColor
    property real minHeight: 0
    property Item backdrop            // glass look: what lies behind the chip
    signal tapped()

    readonly property bool hasColor: backgroundColor !== undefined && backgroundColor !== null
    readonly property bool hasForeground: foregroundColor !== undefined && foregroundColor !== null
    readonly property color fill: glass ? "transparent"
                                 : selected ? (hasColor ? backgroundColor : Theme.primary)
                                 : Theme.secondaryContainer
    readonly property color ink: glass && hasForeground ? foregroundColor
                                : selected ? (hasForeground ? foregroundColor : Theme.onPrimary)
                                : Theme.onSecondaryContainer
    readonly property bool enabledTap: typeof tapAction === "function"

    implicitWidth: row.implicitWidth + 30 + 16
    implicitHeight: Math.max(minHeight, row.implicitHeight + 20)

    GlassShadow {
        visible: root.shadow && !root.glass
        anchors.fill: pill
        offset: 4
        radius: 46
        glowRadius: 4
        spread: 0.2
        color: Qt.alpha(Theme.shadow, 0.2)
    }
    GlassContainerWidget {
        visible: root.glass
        anchors.fill: parent
        color: Qt.alpha(Theme.surfaceContainerLowest, 0.12)
        backdrop: root.backdrop
    }
    Rectangle {
        id: pill
        objectName: "chipFill"
        anchors.fill: parent
        radius: root.glass ? 24 : 50
        color: root.fill
        clip: true
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: tap.pressed && root.enabledTap
            color: root.glass ? Qt.alpha(Theme.surfaceContainerLowest, 0.32) : Qt.alpha(root.ink, 0.12)
        }
        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.leftMargin: 8 + 15
            anchors.rightMargin: 8 + 15
            contentWidth: row.implicitWidth
            interactive: contentWidth > width
            clip: true
            Row {
                id: row
                x: Math.max(0, (scroller.width - implicitWidth) / 2)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                VIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.icon
                    size: 21
                    color: root.ink
                }
                Item { width: root.icon !== "" && root.title !== "" ? 10 : 0; height: 1 }
                VText {
                    objectName: "chipTitle"
                    visible: root.title !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.title
                    maxLines: 1
                    color: root.ink
                    font.pixelSize: VType.labelLarge
                    font.weight: 600
                }
                Item { width: root.trailingIcon !== "" ? 10 : 0; height: 1 }
                VIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.trailingIcon
                    size: 21
                    color: root.ink
                }
            }
        }
    }
    TapTarget {
        id: tap
        objectName: "chipKeys"
        enabled: root.enabledTap
        radius: height / 2
        onActivated: { root.tapAction(); root.tapped() } // qmllint disable type
    }
}
