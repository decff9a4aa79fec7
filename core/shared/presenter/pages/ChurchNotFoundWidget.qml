pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Containers

// The page of a church address that leads nowhere.
VScaffold {
    id: root
    // Given by the router when the widget is the page of its route; not read.
    function buildReasonItem(icon, title, text) { return { icon: icon, title: title, text: text } }
    readonly property var reasons: [
        buildReasonItem("EvaIcons.lockOutline", "A igreja pode estar privada", "Algumas igrejas mantêm seus perfis privados e não são acessíveis publicamente."),
        buildReasonItem("EvaIcons.trashOutline", "A igreja pode ter sido removida", "A igreja pode ter sido deletada ou desativada da plataforma."),
        buildReasonItem("EvaIcons.editOutline", "O username pode ter sido alterado", "A igreja pode ter mudado seu nome de usuário ou endereço.")
    ]
    body: CenteredScroll {
        Rectangle { width: 120; height: 120; radius: 60; color: Theme.surfaceContainerHighest; anchors.horizontalCenter: parent.horizontalCenter
                    KitGlyph { anchors.centerIn: parent; size: 60; name: "EvaIcons.homeOutline"; color: Theme.onSurfaceVariant } }
        Item { width: 1; height: 24 }
        VText { width: parent.width; text: "Igreja não encontrada"; textAlign: Text.AlignHCenter; color: Theme.onSurface
                font.pixelSize: VType.px(28); font.bold: true }
        Item { width: 1; height: 8 }
        VText { width: parent.width; text: "Não foi possível encontrar a igreja solicitada"; textAlign: Text.AlignHCenter
                color: Theme.onSurfaceVariant; font.pixelSize: VType.bodyLarge }
        Item { width: 1; height: 24 }
        Rectangle {
            objectName: "reasonsPanel"
            width: Math.min(parent.width, 600)
            anchors.horizontalCenter: parent.horizontalCenter
            height: reasonsCol.implicitHeight + 40
            radius: 12
            color: Theme.surfaceContainer
            Column {
                id: reasonsCol
                x: 20; y: 20; width: parent.width - 40
                spacing: 16
                VText { width: parent.width; text: "Possíveis razões:"; color: Theme.onSurface
                        font.pixelSize: VType.titleMedium; font.weight: 600 }
                Repeater {
                    model: root.reasons
                    delegate: Row {
                        id: reason
                        required property var modelData
                        width: reasonsCol.width
                        spacing: 12
                        Rectangle { width: 36; height: 36; radius: 8; color: Theme.primaryContainer
                                    KitGlyph { anchors.centerIn: parent; size: 20; name: reason.modelData.icon; color: Theme.onPrimaryContainer } }
                        Column {
                            width: parent.width - 48
                            VText { width: parent.width; text: reason.modelData.title; color: Theme.onSurface
                                    font.pixelSize: VType.bodyMedium; font.weight: 500 }
                            VText { width: parent.width; text: reason.modelData.text; color: Theme.onSurfaceVariant
                                    font.pixelSize: VType.bodySmall }
                        }
                    }
                }
            }
        }
    }
}
