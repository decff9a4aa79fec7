import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Cards

// 70 % of the window, 180 to 320 wide; the description is the prominent text.
TokenSurface {
    id: root
    property string title
    property string description
    property real windowWidth: KitState.windowWidth
    implicitWidth: CardRules.width(windowWidth, 0.7, 180, 320)
    implicitHeight: col.implicitHeight + 32
    radius: 15
    Column {
        id: col
        x: 16; width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: CardRules.shown(root.title) && CardRules.shown(root.description) ? 4 : 0
        VText { visible: CardRules.shown(root.title); width: parent.width; text: root.title
                color: root.colors.onColor; font.pixelSize: VType.px(14) }
        VText { visible: CardRules.shown(root.description); width: parent.width; text: root.description
                color: root.colors.onColor; font.pixelSize: VType.titleLarge }
    }
}
