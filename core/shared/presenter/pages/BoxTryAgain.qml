import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers

// A failed load with its retry: the whole box and its button retry.
Rectangle {
    id: root
    property string message
    property var tapAction
    signal retry()
    function run() { if (typeof tapAction === "function") tapAction(); retry() } // qmllint disable type

    implicitWidth: 360
    implicitHeight: col.implicitHeight + 32
    radius: 24
    color: Theme.primaryContainer
    border.width: 2
    border.color: Theme.primary
    Rectangle { anchors.fill: parent; radius: 24; visible: tap.pressed; color: Qt.alpha(Theme.onPrimaryContainer, 0.08) }
    TapHandler { id: tap; onTapped: root.run() }
    Column {
        id: col
        x: 16; y: 16; width: parent.width - 32
        spacing: 16
        Row {
            width: parent.width
            spacing: 16
            Rectangle { width: 50; height: 50; radius: 25; color: Theme.primary
                        KitGlyph { anchors.centerIn: parent; name: "EvaIcons.alertTriangleOutline"; color: Theme.onPrimary } }
            Column {
                width: parent.width - 66
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                VText { width: parent.width; text: "Ocorreu um erro"; color: Theme.onPrimaryContainer
                        font.pixelSize: VType.titleMedium; font.bold: true }
                VText { objectName: "tryAgainMessage"; width: parent.width; text: root.message
                        color: Theme.onPrimaryContainer; font.pixelSize: VType.bodyMedium }
            }
        }
        VButton { objectName: "tryAgainButton"; width: parent.width; fullWidth: true; label: "Tentar novamente"
                  onClicked: root.run() }
    }
}
