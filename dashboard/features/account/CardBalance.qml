import QtQuick
import Velmar.Theme
import Velmar.Presenter

// One balance of the account home: its title, the amount (hidden with the amounts) and
// "VER DETALHES"; a tap anywhere runs the page's action.
Rectangle {
    id: root
    property string title
    property string amountText      // marked money, hidden while amounts are hidden
    signal tapped()

    width: Math.max(160, Math.min(400, KitState.windowWidth * 0.6))
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: Theme.surfaceContainerHigh
    border.color: Theme.outlineVariant

    Column {
        id: column
        x: 16; y: 16
        width: parent.width - 32
        spacing: 8
        VText { width: parent.width; text: root.title; color: Theme.onSurfaceVariant }
        VText {
            objectName: "balanceAmount"
            width: parent.width
            maxLines: 1
            text: root.amountText
            font.bold: true
            font.pixelSize: VType.headlineSmall
            color: Theme.onSurface
        }
        Item { width: 1; height: 4 }
        Row {
            spacing: 4
            VText { text: "VER DETALHES"; font.bold: true; font.pixelSize: VType.labelLarge; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
            VIcon { name: "EvaIcons.arrowIosForwardOutline"; size: 18; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    TapTarget { objectName: "balanceKey"; radius: 19; onActivated: root.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
