import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Account

// "Detalhes Fiscais": the church's payment account as the service knows it; edits nothing.
Item {
    id: page
    objectName: "taxDetailsPage"

    TaxDetailsPageState { id: ctrl }
    ModuleHomeShellState { id: shell }
    readonly property bool wide: shell.showsHeader(KitState.windowWidth, shell.embedded)
    // warning, error, success, neutral
    // The status colours in the tones of the brightness: the fixed green and amber families
    // read on a light page only.
    readonly property color toneColor: [Theme.warning, Theme.error, Theme.success, Theme.outline][ctrl.kycTone]

    ChurchHeaderSlot { id: churchHeader; width: parent.width; active: page.wide }
    VScaffold {
        y: churchHeader.height
        width: parent.width
        height: parent.height - churchHeader.height
        appBar: VAppBar {
            HeaderIconButton { objectName: "helpButton"; visible: !page.wide; icon: "EvaIcons.questionMarkCircleOutline"; tooltip: "Ajuda"; onClicked: ctrl.open("support") }
        }
        body: VScrollView {
            // The boxes take the page's whole width, however wide the window.
            Column {
                objectName: "taxDetailsColumn"
                x: 20
                width: parent.width - 40
                spacing: 16
                Item { width: 1; height: 4 }

                // Not registered: only the invitation.
                Column {
                    objectName: "unregisteredView"
                    visible: !ctrl.registered
                    width: parent.width
                    spacing: 16
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 65; height: 65; radius: 32.5
                        color: Theme.primaryContainer
                        VIcon { anchors.centerIn: parent; name: "Icons.attachMoneyOutline"; size: 30; color: Theme.onPrimaryContainer }
                    }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; text: "Completar cadastro"; font.bold: true; font.pixelSize: VType.headlineSmall; color: Theme.onSurface }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; text: "Para receber pagamentos online, é necessário completar o cadastro da sua igreja."; color: Theme.onSurfaceVariant }
                    Rectangle {
                        width: parent.width
                        implicitHeight: invite.implicitHeight + 32
                        radius: 16
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.outlineVariant
                        Column {
                            id: invite
                            x: 16; y: 16
                            width: parent.width - 32
                            spacing: 16
                            VText { width: parent.width; text: "O cadastro é gratuito e não há taxas de manutenção ou mensalidade. Após completar o cadastro, sua igreja poderá começar a receber pagamentos online, como dízimos, ofertas, campanhas e muito mais."; color: Theme.onSurface }
                            VButton { objectName: "registerButton"; width: parent.width; label: "Completar cadastro"; onClicked: ctrl.open("register") }
                        }
                    }
                }

                Column {
                    objectName: "registeredView"
                    visible: ctrl.registered
                    width: parent.width
                    spacing: 16
                    VText { width: parent.width; text: "Detalhes Fiscais"; font.bold: true; font.pixelSize: VType.headlineMedium; color: Theme.onSurface }
                    VText { width: parent.width; text: "Veja todas as informações sobre os repasses financeiros dos pagamentos online realizados pela sua igreja em nosso sistema."; color: Theme.onSurfaceVariant }

                    Rectangle {
                        objectName: ctrl.refused ? "refusedBox" : "validateBox"
                        visible: ctrl.showsSituation
                        width: parent.width
                        implicitHeight: situation.implicitHeight + 32
                        radius: 16
                        color: ctrl.refused ? Theme.errorContainer : Theme.primaryContainer
                        border.width: 1
                        border.color: ctrl.refused ? Theme.error : Theme.primary
                        Column {
                            id: situation
                            x: 16; y: 16
                            width: parent.width - 32
                            spacing: 10
                            VIcon { name: "EvaIcons.shieldOutline"; size: 28; color: ctrl.refused ? Theme.error : Theme.primary }
                            VText { width: parent.width; font.bold: true; color: ctrl.refused ? Theme.onErrorContainer : Theme.onPrimaryContainer
                                    text: ctrl.refused ? "Recusado. Entre em contaco conosco" : "Valide sua conta" }
                            VText { width: parent.width; color: ctrl.refused ? Theme.onErrorContainer : Theme.onPrimaryContainer
                                    text: ctrl.refused ? "Sua conta foi recusada, o que impede transações financeiras, como recebimentos e pagamentos. Entre em contato com nosso suporte para verificarmos a situação da igreja e possíveis soluções."
                                                       : "Para garantir a segurança e conformidade das suas transações financeiras, solicitamos que você realize a verificação da sua conta. Isso é necessário para permitir saques e outras movimentações financeiras." }
                            VButton {
                                objectName: ctrl.refused ? "contactButton" : "validateButton"
                                width: parent.width
                                label: ctrl.refused ? "Entrar em Contato" : "Validar conta"
                                backgroundColor: ctrl.refused ? Theme.onErrorContainer : undefined
                                foregroundColor: ctrl.refused ? Theme.errorContainer : undefined
                                onClicked: ctrl.refused ? ctrl.contactSupport() : ctrl.open("validate")
                            }
                        }
                    }

                    LabeledValuesCard {
                        objectName: "documentCard"
                        width: parent.width
                        rows: [{ label: ctrl.documentLabel, value: ctrl.documentText },
                               { label: "Status da Conta", value: ctrl.accountStatus }]
                    }

                    Rectangle {
                        objectName: "paymentStatusCard"
                        width: parent.width
                        implicitHeight: kyc.implicitHeight + 32
                        radius: 16
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.outlineVariant
                        Column {
                            id: kyc
                            x: 16; y: 16
                            width: parent.width - 32
                            spacing: 10
                            Row {
                                spacing: 8
                                VIcon { objectName: "kycIcon"; name: ctrl.kycIcon; size: 24; color: page.toneColor }
                                VText { text: "Status de Pagamento"; font.bold: true; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                            }
                            Rectangle {
                                width: badge.implicitWidth + 24
                                height: badge.implicitHeight + 10
                                radius: height / 2
                                color: Qt.alpha(page.toneColor, 0.1)
                                border.width: 1
                                border.color: Qt.alpha(page.toneColor, 0.3)
                                VText { id: badge; objectName: "kycBadge"; anchors.centerIn: parent; text: ctrl.badgeLabel; font.bold: true; color: page.toneColor }
                            }
                            VText { text: "Detalhes do Status"; color: Theme.onSurfaceVariant }
                            VText { objectName: "kycDescription"; width: parent.width; text: ctrl.kycDescription; color: Theme.onSurface }
                        }
                    }

                    LabeledValuesCard { objectName: "bankCard"; width: parent.width; title: "Conta bancária"; rows: ctrl.bankRows }
                    LabeledValuesCard {
                        objectName: "transferCard"
                        width: parent.width
                        title: "Transferência"
                        rows: [{ label: "Repasses automático?", value: ctrl.transferEnabledText },
                               { label: "Transferência", value: ctrl.transferIntervalText }]
                    }

                    Rectangle {
                        objectName: "kycInfoBox"
                        visible: ctrl.showsInfo
                        width: parent.width
                        implicitHeight: infoColumn.implicitHeight + 32
                        radius: 16
                        color: Qt.alpha(Theme.primaryContainer, 0.1)
                        border.width: 1
                        border.color: Qt.alpha(Theme.primary, 0.2)
                        Column {
                            id: infoColumn
                            x: 16; y: 16
                            width: parent.width - 32
                            spacing: 8
                            Row {
                                spacing: 8
                                VIcon { name: "EvaIcons.infoOutline"; size: 20; color: Theme.primary }
                                VText { text: "Informações Importantes"; font.bold: true; color: Theme.primary }
                            }
                            VText { objectName: "kycInfoText"; width: parent.width; text: ctrl.infoText; color: Theme.onSurface }
                        }
                    }

                    VButton { objectName: "supportButton"; width: parent.width; label: "Preciso de suporte"; onClicked: ctrl.open("support") }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; text: "Atualmente não é possível editar os dados fornecidos. Se precisar de assistência, entre em contato conosco usando o botão acima."; color: Theme.onSurfaceVariant }
                }
                Item { width: 1; height: 24 }
            }
        }
    }
}
