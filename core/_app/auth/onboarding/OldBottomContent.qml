import QtQuick
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.Auth

// The welcome text under the cards.
Column {
    spacing: 0
    SharedElement {
        tag: "logo-velmar"
        anchors.horizontalCenter: parent.horizontalCenter
        LogoVelmarSvg { size: 35 }
    }
    Item { width: 1; height: 16 }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Vamos\ncomeçar"
        color: Theme.onSurface
        font.pixelSize: VType.px(45); font.weight: Font.Bold
        lineHeight: 0.8
    }
    Item { width: 1; height: 20 }
    VText {
        width: Math.min(200, parent.width)
        anchors.horizontalCenter: parent.horizontalCenter
        textAlign: Text.AlignHCenter
        maxLines: 4
        text: "Otimize a gestão da sua igreja com amor e tecnologia"
    }
    Item { width: 1; height: 10 }
}
