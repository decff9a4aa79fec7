import QtQuick
import Velmar.Presenter
import Velmar.Theme

// The page's top bar, with the automatic back button.
Rectangle {
    id: root
    property string title
    property Component titleItem
    property Component leading
    default property alias actions: actionRow.data
    property bool automaticallyImplyLeading: true
    property Component bottomContent  // a strip under the bar (tabs)
    property var centerTitle          // undefined: left, as the desktop theme does
    property var backgroundColor
    // Title and back arrow; bars drawn on a dark picture give a light colour.
    property color foregroundColor: Theme.onSurface
    property real elevation: 0
    property real preferredHeight: 56
    property real titleSpacing: 8
    property real topInset: 0
    readonly property bool canGoBack: KitState.canGoBack
    readonly property bool showsBack: !leading && automaticallyImplyLeading && canGoBack
    readonly property real leadingWidth: leading || showsBack ? 63 : 0

    implicitWidth: 400
    implicitHeight: preferredHeight + topInset + (bottomLoader.item ? bottomLoader.item.implicitHeight : 0) // qmllint disable type
    color: backgroundColor !== undefined ? backgroundColor : Theme.surface

    Item {
        id: bar
        y: root.topInset
        width: parent.width
        height: root.preferredHeight

        Row {
            id: leadingSlot
            width: root.leadingWidth
            height: parent.height
            visible: width > 0
            Item { width: 8; height: 1 }
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.leading ? root.leading : root.showsBack ? backButton : null
            }
        }

        // The title's room: after the leading control, or, centred, as wide as it can be with
        // the bar's middle as its own (a custom title too).
        readonly property bool centred: root.centerTitle === true
        readonly property real titleStart: root.leadingWidth + root.titleSpacing
        readonly property real room: Math.max(0, width - titleStart - actionRow.width - 12)  // up to the actions
        readonly property real titleX: centred ? (width - titleWidth) / 2 : titleStart
        readonly property real titleWidth: centred ? Math.max(0, width - 2 * Math.max(titleStart, actionRow.width + 12)) : room
        VText {
            id: titleText
            visible: !root.titleItem
            text: root.title
            maxLines: 1
            anchors.verticalCenter: parent.verticalCenter
            // The title gets its whole room, not its own width: a cut text's implicit width moves with
            // the width it is given, which loops.
            x: bar.titleX
            width: bar.titleWidth
            textAlign: bar.centred ? Text.AlignHCenter : Text.AlignLeft
            color: root.foregroundColor
            font.pixelSize: VType.titleLarge
        }
        // A centred custom title that tells its width is as wide as it is, up to the room after
        // the leading control, and stands in the bar's middle as far as that room allows; any
        // other is given the title's room.
        Loader {
            id: customTitle
            readonly property real own: item ? item.implicitWidth : 0 // qmllint disable type
            anchors.verticalCenter: parent.verticalCenter
            width: bar.centred && own > 0 ? Math.min(own, bar.room) : bar.titleWidth
            x: bar.centred && own > 0
               ? Math.max(bar.titleStart, Math.min((bar.width - width) / 2, bar.titleStart + bar.room - width))
               : bar.titleX
            sourceComponent: root.titleItem
        }
        Row {
            id: actionRow
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
        }
    }
    Loader {
        id: bottomLoader
        anchors.top: bar.bottom
        width: parent.width
        sourceComponent: root.bottomContent
    }

    Component {
        id: backButton
        VToolButton {
            objectName: "backButton"
            contentItem: VIcon { name: "arrowBack"; size: 24; color: root.foregroundColor }
            onClicked: KitState.goBack()
        }
    }
}
