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
            VIcon {
                id: lead
                visible: root.leadingIcon !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: root.leadingIcon
                size: 18
                color: root.colors.text
            }
            Item { width: lead.visible ? 8 : 0; height: 1 }
            Item {
                id: middle
                anchors.verticalCenter: parent.verticalCenter
                readonly property real sideWidth: (lead.visible ? 26 : 0) + (trail.visible ? 26 : 0)
                width: root.fullWidth ? Math.max(0, row.width - sideWidth)
                                      : Math.min(captionLoader.implicitWidth, Math.max(0, root.availableWidth - sideWidth))
                implicitWidth: captionLoader.implicitWidth
                height: captionLoader.implicitHeight
                Loader {
                    id: captionLoader
                    width: parent.width
                    sourceComponent: root.label !== "" ? caption : root.child
                }
            }
            Item { width: trail.visible ? 8 : 0; height: 1 }
            VIcon {
                id: trail
                visible: root.trailingIcon !== ""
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
