import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers

// The test-environment warning, shown only while requests go to the development gateway.
Item {
    id: root
    property real leftMargin: 24
    property real topMargin: 0
    property real rightMargin: 24
    property real bottomMargin: 24
    property bool active: KitSession.devGateway
    visible: active
    implicitWidth: active ? 360 : 0
    implicitHeight: active ? box.height + topMargin + bottomMargin : 0

    Rectangle {
        id: box
        visible: root.active
        x: root.leftMargin; y: root.topMargin
        width: root.width - root.leftMargin - root.rightMargin
        height: col.implicitHeight + 32
        radius: 16
        color: Theme.errorContainer
        border.width: 1
        border.color: Theme.error
        Column {
            id: col
            x: 16; y: 16; width: parent.width - 32
            spacing: 6
            Row {
                spacing: 8
                KitGlyph { name: "EvaIcons.alertCircleOutline"; color: Theme.onErrorContainer }
                VText { text: "Ambiente de testes"; color: Theme.onErrorContainer
                        font.pixelSize: VType.titleMedium; font.bold: true
                        anchors.verticalCenter: parent.verticalCenter }
            }
            VText {
                width: parent.width
                text: "As operações que você realizar são apenas simulações, e não criam pagamentos reais. O ambiente de testes pode ser um pouco mais lento e instável."
                color: Theme.onErrorContainer
                font.pixelSize: VType.bodyMedium
            }
        }
    }
}
