import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Containers

// A labelled detail row: an ink area over its background, one row inside `padding`.
Item {
    id: root
    property var tapAction
    property string title
    property string description
    property string colorSystem
    property alias color: root.colorSystem
    property Component leading
    property Component trailing
    property real horizontalPadding: 25
    property real verticalPadding: 15
    readonly property var colors: { Theme.seed; Theme.dark; return Theme.colorsByToken(colorSystem) }  // re-read when the theme changes
    readonly property bool titleShown: CardRules.shown(title)
    readonly property bool descriptionShown: CardRules.shown(description)
    readonly property bool tappable: typeof tapAction === "function"
    // "trailing", "chevron" or "none"
    readonly property string endItem: trailing ? "trailing" : tappable ? "chevron" : "none"
    signal tapped()

    implicitWidth: 320
    implicitHeight: Math.max(lead.height, texts.implicitHeight, end.height) + 2 * verticalPadding

    Rectangle { anchors.fill: parent; visible: tap.pressed && root.tappable; color: Qt.alpha(root.colors.titleColor, 0.08) }
    Loader {
        id: lead
        x: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.leading
    }
    Column {
        id: texts
        x: root.horizontalPadding + (root.leading ? lead.width + 25 : 0)
        width: end.x - x - (root.endItem === "chevron" ? 15 : root.endItem === "trailing" ? 0 : 0)
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.titleShown && root.descriptionShown ? 2 : 0
        VText {
            objectName: "cardTitle"
            visible: root.titleShown
            width: parent.width
            text: root.title
            color: root.colors.titleColor
            font.pixelSize: VType.titleMedium
            font.bold: true
        }
        VText {
            objectName: "cardDescription"
            visible: root.descriptionShown
            width: parent.width
            text: root.description
            color: root.colors.titleColor
            font.pixelSize: VType.bodyLarge
        }
    }
    Item {
        id: end
        objectName: "endItem"
        x: root.width - root.horizontalPadding - width
        anchors.verticalCenter: parent.verticalCenter
        width: root.endItem === "trailing" ? trailingLoader.width : root.endItem === "chevron" ? 24 : 0
        height: root.endItem === "trailing" ? trailingLoader.height : root.endItem === "chevron" ? 24 : 0
        Loader { id: trailingLoader; sourceComponent: root.trailing }
        KitGlyph {
            objectName: "chevron"
            visible: root.endItem === "chevron"
            name: "EvaIcons.arrowIosForward"
            color: root.colors.titleColor
        }
    }
    TapTarget {
        id: tap
        enabled: root.tappable
        radius: 16
        onActivated: { root.tapAction(); root.tapped() } // qmllint disable type
    }
}
