import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Cards

// A portrait (9:16) picture button: 80 % of the window, 180 to 460 wide, 150 to 450 high.
TokenSurface {
    id: root
    property string imageUrl
    property real windowWidth: KitState.windowWidth
    readonly property real cardHeight: Math.min(450, Math.max(150, CardRules.width(windowWidth, 0.8, 180, 460) / 0.5625))
    implicitHeight: cardHeight
    implicitWidth: cardHeight * 0.5625
    radius: 15
    ImageNetwork {
        anchors.fill: parent
        visible: CardRules.shown(root.imageUrl)
        url: visible ? root.imageUrl : ""
        fit: Image.PreserveAspectCrop
        radius: root.radius
        errorBuilder: Component { Item {} }
    }
}
