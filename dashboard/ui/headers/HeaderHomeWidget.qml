import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers

// The home shell's header on wide windows: brand on the left, help, settings, assistant and
// profile on the right.
Item {
    id: root
    objectName: "headerHomeWidget"
    implicitHeight: 68
    implicitWidth: 600

    HeaderUserState { id: userState }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        LogoVelmarSvg { size: 32; anchors.verticalCenter: parent.verticalCenter }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            VText { text: "Velmar"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
            VText { text: "Gestão de Igrejas"; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
        }
    }
    HeaderActions {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        user: userState
        profileTarget: userState.homeProfileTarget
    }
}
