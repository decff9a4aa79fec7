import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Cards

// A tile: the icon centred over the title, at least 50 high.
TokenSurface {
    id: root
    property string title
    required property Component icon
    implicitWidth: 120
    implicitHeight: Math.max(50, col.implicitHeight + 24)
    radius: 15
    Column {
        id: col
        width: root.width - 16
        anchors.centerIn: parent
        spacing: 6
        Loader { sourceComponent: root.icon; anchors.horizontalCenter: parent.horizontalCenter
                 property color contentColor: root.colors.onColor }
        VText {
            visible: CardRules.shown(root.title)
            width: parent.width
            text: root.title
            textAlign: Text.AlignHCenter
            color: root.colors.onColor
            font.pixelSize: VType.px(14)
        }
    }
}
