import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Containers

// A saved payment card's tile: a round card icon, the bold first line, the second line under it
// when it has content, and the page's control (a delete button) at the end. The card record
// stays with the page; the tile only reports the tap.
Rectangle {
    id: root
    property string title                 // first line, e.g. "•••• 1111"
    property string subtitle              // second line, e.g. "Cartão (Visa)"
    property var tapAction                    // function() or null: without it presses do nothing
    property Component trailing
    readonly property bool subtitleShown: CardRules.shown(subtitle)
    readonly property bool tappable: typeof tapAction === "function"
    signal tapped()

    implicitWidth: 360
    implicitHeight: Math.max(icon.height, texts.implicitHeight, end.height) + 24
    radius: 12
    color: tap.pressed && tappable ? Qt.alpha(Theme.primary, 0.08) : "transparent"
    border.width: 1
    border.color: Theme.outlineVariant

    Rectangle {
        id: icon
        objectName: "cardIcon"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44
        radius: 22
        color: Theme.primaryContainer
        KitGlyph { anchors.centerIn: parent; name: "EvaIcons.creditCardOutline"; color: Theme.onPrimaryContainer }
    }
    Column {
        id: texts
        x: icon.x + icon.width + 12
        width: end.x - x - (end.width > 0 ? 8 : 0)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        VText {
            objectName: "cardTitle"
            width: parent.width
            text: root.title
            color: Theme.onSurface
            font.pixelSize: VType.titleMedium
            font.bold: true
        }
        VText {
            objectName: "cardSubtitle"
            visible: root.subtitleShown
            width: parent.width
            text: root.subtitle
            color: Theme.onSurfaceVariant
            font.pixelSize: VType.bodyMedium
        }
    }
    Item {
        id: end
        objectName: "trailingItem"
        x: root.width - 12 - width
        anchors.verticalCenter: parent.verticalCenter
        width: trailingLoader.item ? trailingLoader.width : 0
        height: trailingLoader.item ? trailingLoader.height : 0
        Loader { id: trailingLoader; sourceComponent: root.trailing }
    }
    TapTarget {
        id: tap
        enabled: root.tappable
        radius: root.radius + 3
        onActivated: { root.tapAction(); root.tapped() } // qmllint disable type
    }
}
