import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Theme

// The pinned app bar of the module lists: 120 high with the page at its top, 56 once the page
// has scrolled 64, the title sliding right as it shrinks, and under it a pinned band of fixed
// height (the chips). The page's Flickable scrolls under both: give it topMargin reservedHeight.
Item {
    id: root
    property string title
    // A second line under the title ("de " and the podcast's name); the title turns bold above it.
    property string subtitle
    property Flickable flickable
    default property alias actions: actionRow.data
    property Component band
    property real bandHeight: 0
    property color backgroundColor: Theme.surface
    // Off where the page has nowhere to go back to (a module embedded in the church home).
    property bool showsBack: true
    readonly property real scrolled: flickable ? flickable.contentY + flickable.topMargin : 0
    readonly property real barHeight: AppBarRules.barHeight(scrolled)
    readonly property real titleInset: AppBarRules.titleInset(barHeight)
    readonly property real reservedHeight: AppBarRules.expandedHeight + bandHeight

    width: parent ? parent.width : 400
    height: barHeight + bandHeight
    z: 10

    Rectangle {
        id: bar
        objectName: "collapsingBar"
        width: parent.width
        height: root.barHeight
        color: root.backgroundColor

        VToolButton {
            objectName: "backButton"
            visible: root.showsBack
            x: 12
            width: 54
            height: AppBarRules.collapsedHeight
            contentItem: VIcon { name: "arrowIosBack"; size: 24; color: Theme.onSurface }
            // Back to the page below, or to the start when nothing is below.
            onClicked: KitState.goBack()
        }
        VText {
            objectName: "collapsingTitle"
            // Without a back control nothing needs clearing: the title keeps the embedded inset.
            x: root.showsBack ? root.titleInset : 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.subtitle !== "" ? 12 + subtitleText.implicitHeight : 16
            width: Math.max(0, parent.width - x - actionRow.width - 16)
            text: root.title
            maxLines: 1
            color: Theme.onSurface
            font.pixelSize: VType.titleLarge
            font.weight: root.subtitle !== "" ? Font.Bold : Font.Medium
        }
        VText {
            id: subtitleText
            objectName: "collapsingSubtitle"
            visible: root.subtitle !== ""
            x: root.titleInset
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: Math.max(0, parent.width - x - actionRow.width - 16)
            text: root.subtitle
            maxLines: 1
            color: Theme.onSurfaceVariant
        }
        Row {
            id: actionRow
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: (AppBarRules.collapsedHeight - height) / 2
            spacing: 4
        }
    }
    Rectangle {
        y: bar.height
        width: parent.width
        height: root.bandHeight
        visible: root.bandHeight > 0
        color: root.backgroundColor
        Loader { anchors.fill: parent; sourceComponent: root.band }
    }
}
