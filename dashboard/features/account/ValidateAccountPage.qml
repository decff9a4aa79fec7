import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Account

// "Validar conta": the provider's validation link as a QR code and a button, for 20 minutes.
Item {
    id: page
    objectName: "validateAccountPage"

    ValidateAccountPageController { id: ctrl }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            // The bar stretches its title item to the free width: the logo keeps its own size inside.
            titleItem: Component { Item { implicitHeight: 30; LogoVelmarSvg { objectName: "logo-velmar"; size: 30; anchors.verticalCenter: parent.verticalCenter } } }
            HeaderIconButton { objectName: "helpButton"; icon: "EvaIcons.questionMarkCircleOutline"; tooltip: "Ajuda"; onClicked: Router.push("/suporte/home") }
        }
        body: VScrollView {
            Column {
                width: Math.min(parent.width - 40, 560)
                x: (parent.width - width) / 2
                spacing: 12
                Item { width: 1; height: 8 }
                VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "EvaIcons.shieldOutline"; size: 48; color: Theme.primary }
                VText { width: parent.width; textAlign: Text.AlignHCenter; text: "Validar conta"; font.bold: true; font.pixelSize: VType.headlineMedium; color: Theme.onSurface }
                VText {
                    objectName: "validateIntro"
                    visible: ctrl.startView
                    width: parent.width
                    textAlign: Text.AlignHCenter
                    text: "Para garantir a segurança de suas transações financeiras, é necessário validar sua conta. Esse processo é obrigatório para que você possa movimentar e sacar seus pagamentos e leva menos de 5 minutos."
                    color: Theme.onSurfaceVariant
                }
                Item { width: 1; height: 24 }
                Item {
                    visible: ctrl.loading
                    width: parent.width
                    height: 100
                    VBusyIndicator { anchors.centerIn: parent; running: parent.visible }
                }
                VButton {
                    objectName: "validateButton"
                    visible: !ctrl.loading && ctrl.startView
                    width: parent.width
                    label: "Validar conta"
                    onClicked: ctrl.validateAccount()
                }
                Column {
                    objectName: "linkView"
                    visible: !ctrl.loading && !ctrl.startView
                    width: parent.width
                    spacing: 16
                    SvgDataImage {
                        objectName: "qrCode"
                        width: parent.width
                        height: 200
                        base64: ctrl.qrCode
                        color: Theme.onSurface
                    }
                    VButton {
                        objectName: "openLinkButton"
                        visible: ctrl.hasLink
                        width: parent.width
                        label: "Acessar link"
                        leadingIcon: "EvaIcons.externalLinkOutline"
                        onClicked: ctrl.openLink()
                    }
                    VText {
                        objectName: "countdown"
                        width: parent.width
                        textAlign: Text.AlignHCenter
                        text: "Tempo restante para validação: " + ctrl.remainingText
                        color: Theme.onSurface
                    }
                }
                VButton {
                    objectName: "laterButton"
                    width: parent.width
                    primary: false
                    label: "Deixar para depois"
                    onClicked: Router.pop()
                }
                Item { width: 1; height: 24 }
            }
        }
    }
}
