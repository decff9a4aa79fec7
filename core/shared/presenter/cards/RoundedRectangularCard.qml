import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Cards

// A row of the icon and the title, at least 60 high.
TokenSurface {
    id: root
    property string title
    required property Component icon
    implicitWidth: 240
    implicitHeight: Math.max(60, row.implicitHeight + 24)
    radius: 15
    Row {
        id: row
        x: 16; width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        Loader { id: iconLoader; sourceComponent: root.icon; anchors.verticalCenter: parent.verticalCenter
                 property color contentColor: root.colors.onColor }
        VText {
            visible: CardRules.shown(root.title)
            width: parent.width - iconLoader.width - 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: root.colors.onColor
            font.pixelSize: VType.titleMedium
        }
    }
}
