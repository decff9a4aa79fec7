import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers

// The sign-in invitation; nothing (and no space) while somebody is signed in.
Item {
    id: root
    readonly property bool shown: !KitSession.signedIn
    visible: shown
    implicitWidth: shown ? 360 : 0
    implicitHeight: shown ? box.height : 0
    function access() { Navigation.push("/auth/user/onboarding") }

    Rectangle {
        id: box
        objectName: "accessBox"
        visible: root.shown
        width: root.width
        height: col.implicitHeight + 32
        radius: 16
        color: Theme.surfaceContainerHigh
        TapTarget { objectName: "accessKeys"; radius: 19; onActivated: root.access() }
        Column {
            id: col
            x: 16; y: 16; width: parent.width - 32
            spacing: 16
            Row {
                width: parent.width
                spacing: 12
                Rectangle { width: 44; height: 44; radius: 22; color: Theme.primary
                            KitGlyph { anchors.centerIn: parent; name: "EvaIcons.personOutline"; color: Theme.onPrimary } }
                VText { width: parent.width - 56; anchors.verticalCenter: parent.verticalCenter; color: Theme.onSurface
                        text: "Aproveite todos os benefícios agora! Crie sua conta ou faça login para desbloquear novos recursos." }
            }
            Rectangle {
                width: parent.width
                height: 48
                radius: 16
                color: Theme.surface
                border.width: 4
                border.color: Theme.surfaceContainerHigh
                VText { anchors.centerIn: parent; text: "Acesse Agora"; color: Theme.primary
                        font.pixelSize: VType.titleMedium; font.bold: true }
            }
        }
    }
}
