import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.Routers

// The start tab of a user without churches: a welcome, adding a church, the pending links.
CenteredScroll {
    id: root
    property string userId

    maxContentWidth: 560
    Confetti { width: 180; height: 140; anchors.horizontalCenter: parent.horizontalCenter }
    Item { width: 1; height: 16 }
    VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface
            font.pixelSize: VType.px(24); font.bold: true
            text: "Bem-vindo a Velmar - Gestão de Igrejas!" }
    Item { width: 1; height: 12 }
    VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurfaceVariant
            font.pixelSize: VType.bodyLarge
            text: "Aqui é onde o amor encontra a tecnologia para uma gestão eficaz da sua igreja. Pronto para começar?" }
    Item { width: 1; height: 24 }
    VButton { objectName: "addChurchButton"; anchors.horizontalCenter: parent.horizontalCenter
              label: "Adicionar igreja"; onClicked: Router.push("/auth/church/onboarding") }
    Item { width: 1; height: 12 }
    VButton { objectName: "pendingConnectionsButton"; anchors.horizontalCenter: parent.horizontalCenter
              outlined: true; primary: false; label: "Ver vínculos pendentes"
              onClicked: Router.push("/u/" + root.userId + "/profile/connections") }
}
