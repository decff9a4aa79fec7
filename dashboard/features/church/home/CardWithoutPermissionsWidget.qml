import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Features.Module
import Velmar.Dashboard.Church.Home

// Shown when the user belongs to the church but may not manage it.
Rectangle {
    id: root
    implicitWidth: 580
    implicitHeight: column.implicitHeight + 48
    radius: 16
    color: Theme.surface
    border.width: 1
    border.color: Theme.outlineVariant
    CurrentChurch { id: current }

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 16
        VText { width: parent.width; text: "Acesso restrito"; color: Theme.onSurface; font.pixelSize: VType.titleLarge; font.bold: true }
        VText {
            width: parent.width
            textAlign: Text.AlignHCenter
            color: Theme.onSurfaceVariant
            font.pixelSize: VType.bodyLarge
            text: "Você não tem permissão para gerenciar esta igreja. Isso significa que você faz parte da igreja, mas ainda não pode ajudar a cuidar dela. Para conseguir, peça aos administradores que lhe deem a permissão necessária."
        }
        VButton {
            objectName: "viewAsMember"
            width: parent.width
            fullWidth: true
            label: "Visualizar como membro"
            trailingIcon: "externalLink"
            // Only web addresses leave the program.
            onClicked: ModuleActions.openLinkText(current.linkUrl)
        }
        VButton {
            objectName: "backButton"
            width: parent.width
            fullWidth: true
            primary: false
            outlined: true
            label: "Voltar"
            onClicked: Router.pop()
        }
    }
}
