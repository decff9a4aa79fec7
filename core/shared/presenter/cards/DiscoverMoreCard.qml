import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Cards

// 80 % of the window, 180 to 290 wide.
TokenSurface {
    id: root
    property string title
    property string description
    property Component leading
    property Component trailing
    property real windowWidth: KitState.windowWidth
    readonly property bool titleShown: CardRules.shown(title)
    readonly property bool descriptionShown: CardRules.shown(description)
    implicitWidth: CardRules.width(windowWidth, 0.8, 180, 290)
    implicitHeight: col.implicitHeight + 32
    radius: 15
    Column {
        id: col
        x: 16; width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: (root.leading || root.titleShown) && root.descriptionShown ? 8 : 0
        Row {
            width: parent.width
            spacing: 8
            Loader { id: lead; sourceComponent: root.leading }
            VText {
                visible: root.titleShown
                width: parent.width - (root.leading ? lead.width + 8 : 0) - (root.trailing ? trail.width + 8 : 0)
                text: root.title
                maxLines: 2
                color: root.colors.onColor
                font.pixelSize: VType.titleMedium
                font.bold: true
            }
            Loader { id: trail; sourceComponent: root.trailing }
        }
        VText {
            visible: root.descriptionShown
            width: parent.width
            text: root.description
            color: root.colors.onColor
            font.pixelSize: VType.bodyMedium
        }
    }
}
