import QtQuick
import Velmar.Presenter
import QtQuick.Templates as T
import Velmar.Theme

// The house button: primary, secondary, outlined or plain; pages react with onClicked.
T.Button {
    id: root
    property string label
    property Component child          // shown when the label is empty
    property bool primary: true
    property alias filled: root.primary
    property bool secondary: false
    property bool outlined: false
    property var backgroundColor
    property var foregroundColor
    property string leadingIcon      // VIcon names ("share") or image URLs
    property string trailingIcon
    property real radius: 80
    property real minimumHeight: 48
    property real margin: 0
    horizontalPadding: 24
    verticalPadding: 10
    property bool fullWidth: false
    property alias expanded: root.fullWidth
    property font textStyle

    readonly property var colors: {
        Theme.primary; // re-read when the theme changes
        return KitRules.buttonColors({ enabled: root.enabled, primary: root.primary, secondary: root.secondary,
                                       outlined: root.outlined, backgroundColor: root.backgroundColor,
                                       foregroundColor: root.foregroundColor })
    }
    readonly property real windowWidth: KitState.windowWidth > 0 ? KitState.windowWidth : 100000

    leftInset: margin; rightInset: margin; topInset: margin; bottomInset: margin
    leftPadding: horizontalPadding + margin
    rightPadding: horizontalPadding + margin
    topPadding: verticalPadding + margin
    bottomPadding: verticalPadding + margin
    focusPolicy: Qt.StrongFocus
    // Space presses a focused button; Enter and Return do too, as on every desktop.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    implicitWidth: fullWidth ? windowWidth
                             : Math.min(windowWidth, Math.max(60 + 2 * margin, implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: Math.max(minimumHeight + 2 * margin, implicitContentHeight + topPadding + bottomPadding)

    background: Rectangle {
        radius: Math.min(root.radius, height / 2)
        color: root.colors.fill
        border.width: 1
        border.color: root.colors.outline
        Rectangle {  // hover / press highlight only
            anchors.fill: parent
            radius: parent.radius
            color: root.colors.text
            opacity: root.pressed ? 0.12 : root.hovered ? 0.08 : 0
            visible: root.enabled
        }
        FocusRing { shown: root.visualFocus; radius: parent.radius + 3 }
    }

    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: (root.leadingIcon !== "" ? 26 : 0) + (root.trailingIcon !== "" ? 26 : 0) + captionLoader.implicitWidth
        implicitHeight: Math.max(captionLoader.implicitHeight, root.leadingIcon !== "" || root.trailingIcon !== "" ? 18 : 0)
        Row {
            id: row
            anchors.centerIn: parent
            width: root.fullWidth ? parent.width : Math.min(implicitWidth, parent.width)
            spacing: 0
            readonly property bool leads: root.leadingIcon !== ""
            readonly property bool trails: root.trailingIcon !== ""
            // The icons are made only for a button that has them; the 8 px gap beside each is
            // room in the middle piece rather than an item of its own.
            IconSlot {
                anchors.verticalCenter: parent.verticalCenter
                name: root.leadingIcon
                size: 18
                color: root.colors.text
            }
            Item {
                id: middle
                anchors.verticalCenter: parent.verticalCenter
                readonly property real leadGap: row.leads ? 8 : 0
                readonly property real trailGap: row.trails ? 8 : 0
                readonly property real sideWidth: (row.leads ? 26 : 0) + (row.trails ? 26 : 0)
                readonly property real captionWidth: root.fullWidth ? Math.max(0, row.width - sideWidth)
                                                                    : Math.min(captionLoader.implicitWidth, Math.max(0, root.availableWidth - sideWidth))
                width: leadGap + captionWidth + trailGap
                implicitWidth: leadGap + captionLoader.implicitWidth + trailGap
                height: Math.max(1, captionLoader.implicitHeight)  // a row skips an item of no height, gaps and all
                Loader {
                    id: captionLoader
                    x: middle.leadGap
                    width: middle.captionWidth
                    sourceComponent: root.label !== "" ? caption : root.child
                }
            }
            IconSlot {
                anchors.verticalCenter: parent.verticalCenter
                name: root.trailingIcon
                size: 18
                color: root.colors.text
            }
        }
    }

    Component {
        id: caption
        VText {
            text: root.label // qmllint disable unqualified
            textAlign: Text.AlignHCenter
            color: root.colors.text // qmllint disable unqualified
            font.pixelSize: VType.labelLarge
            font.weight: Font.Bold
        }
    }
}
