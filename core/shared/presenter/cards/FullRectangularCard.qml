import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Containers

// A square-cornered button as wide as the window, with a divider under it.
Item {
    id: root
    property var tapAction
    property string title
    property string description
    property string colorSystem
    property alias color: root.colorSystem
    property Component leading
    property real windowWidth: KitState.windowWidth > 0 ? KitState.windowWidth : 400
    implicitWidth: windowWidth
    implicitHeight: surface.height + 1
    TokenSurface {
        id: surface
        width: root.width
        height: col.implicitHeight + 32
        tapAction: root.tapAction
        colorSystem: root.colorSystem
        Column {
            id: col
            x: 20; width: parent.width - 40 - 32
            anchors.verticalCenter: parent.verticalCenter
            Loader { sourceComponent: root.leading; active: root.leading !== null }
            VText {
                visible: CardRules.shown(root.title)
                width: parent.width
                text: root.title
                color: surface.colors.onColor
                font.pixelSize: VType.px(24)
                font.bold: true
            }
            VText {
                visible: CardRules.shown(root.description)
                width: parent.width
                text: root.description
                color: surface.colors.onColor
                font.pixelSize: VType.bodyMedium
            }
        }
        KitGlyph {
            anchors.right: parent.right; anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            name: "EvaIcons.arrowIosForward"
            color: surface.colors.onColor
        }
    }
    Rectangle { y: surface.height; width: root.width; height: 1; color: Theme.secondaryContainer }
}
