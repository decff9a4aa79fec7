import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Account

// "Taxas e Prazos": what the church pays, and the card fee it chooses within its limits.
Item {
    id: page
    objectName: "feesAndTermsPage"

    FeesAndTermsPageController { id: ctrl }
    ModuleHomeShellState { id: shell }
    Component.onCompleted: ctrl.initState()
    readonly property bool wide: shell.showsHeader(KitState.windowWidth, shell.embedded)

    component FeeRow: BasicHorizontalCard {
        id: feeRow
        property string icon
        property string value
        width: parent ? parent.width : 0
        leading: Component { VIcon { name: feeRow.icon; size: 24; color: Theme.primary } }
        trailing: Component { VText { text: feeRow.value; font.bold: true; color: Theme.onSurface } }
    }
    component SectionTitle: Column {
        id: section
        property string title
        property string subtitle
        width: parent ? parent.width : 0
        spacing: 4
        VText { width: parent.width; text: section.title; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
        VText { visible: section.subtitle !== ""; width: parent.width; text: section.subtitle; color: Theme.onSurfaceVariant }
    }

    ChurchHeaderSlot { id: churchHeader; width: parent.width; active: page.wide }
    VScaffold {
        y: churchHeader.height
        width: parent.width
        height: parent.height - churchHeader.height
        appBar: VAppBar {
            HeaderIconButton {
                objectName: "helperButton"
                icon: "EvaIcons.bulbOutline"
                tooltip: "Ajuda"
                onClicked: VModal.showHelperText("As taxas do cartão de crédito podem ser ajustadas a qualquer momento, dentro dos limites estabelecidos para sua conta. Você escolhe se sua igreja vai receber mais ou ajudar mais, e pode mudar quando quiser. Outras taxas são exibidas aqui e podem ficar ainda menores dependendo do plano e das movimentações financeiras.", "Você no controle, sempre!")
            }
            HeaderIconButton { objectName: "helpButton"; visible: !page.wide; icon: "EvaIcons.questionMarkCircleOutline"; tooltip: "Suporte"; onClicked: Router.push("/suporte/home") }
        }
        body: VScrollView {
            Column {
                x: 20
                width: Math.min(parent.width - 40, 760)
                spacing: 12
                Item { width: 1; height: 4 }
                VText { width: parent.width; text: "Taxas e Prazos"; font.bold: true; font.pixelSize: VType.headlineMedium; color: Theme.onSurface }
                Rectangle {
                    width: parent.width
                    implicitHeight: intro.implicitHeight + 32
                    radius: 16
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.outlineVariant
                    Row {
                        id: intro
                        x: 16; y: 16
                        width: parent.width - 32
                        spacing: 12
                        Rectangle {
                            width: 44; height: 44; radius: 22
                            color: Theme.primaryContainer
                            VIcon { anchors.centerIn: parent; name: "EvaIcons.syncOutline"; size: 22; color: Theme.onPrimaryContainer }
                        }
                        Column {
                            width: parent.width - 56
                            spacing: 4
                            VText { width: parent.width; text: "Taxas personalizáveis"; font.bold: true; color: Theme.onSurface }
                            VText { width: parent.width; text: "Você pode ajustar as taxas do cartão de crédito a qualquer momento, respeitando os limites percentuais pré-definidos para sua conta."; color: Theme.onSurfaceVariant }
                        }
                    }
                }
                SectionTitle { title: "Taxas e Tarifas do Aplicativo"; subtitle: "Confira os custos envolvidos na utilização do aplicativo:" }
                Repeater {
                    model: ["Custo de adesão", "Custo de manutenção", "Custo de instalação", "Atualizações e manutenções do app"]
                    FeeRow { required property string modelData; title: modelData; icon: "EvaIcons.checkmarkCircle2Outline"; value: "R$ 0,00" }
                }
                SectionTitle { title: "Taxas de Pagamento Online"; subtitle: "A seguir, apresentamos as taxas aplicáveis para pagamentos realizados através do aplicativo:" }
                FeeRow { objectName: "pixFeeRow"; title: "Recebimentos com PIX"; icon: "EvaIcons.flashOutline"; value: ctrl.pixFeeText }
                BasicHorizontalCard {
                    objectName: "cardFeeRow"
                    width: parent.width
                    title: "Recebimentos com Cartão"
                    tapAction: () => ctrl.togglePanel()
                    leading: Component { VIcon { name: "EvaIcons.creditCardOutline"; size: 24; color: Theme.primary } }
                    trailing: Component {
                        Row {
                            spacing: 6
                            VText { objectName: "storedFee"; text: ctrl.storedFeeText; font.bold: true; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                            VIcon { name: ctrl.panelOpen ? "EvaIcons.chevronUpOutline" : "EvaIcons.chevronDownOutline"; size: 22; color: Theme.onSurfaceVariant }
                        }
                    }
                }
                Rectangle {
                    objectName: "feePanel"
                    visible: ctrl.panelOpen
                    width: parent.width
                    implicitHeight: panel.implicitHeight + 32
                    radius: 16
                    color: Theme.primaryContainer
                    Column {
                        id: panel
                        x: 16; y: 16
                        width: parent.width - 32
                        spacing: 12
                        VText { width: parent.width; text: "Você no controle"; font.bold: true; color: Theme.onPrimaryContainer }
                        VText { width: parent.width; color: Theme.onPrimaryContainer; text: "Queremos que você tenha controle sobre a taxa para recebimentos com cartão! É você quem define, do jeito que for melhor para sua igreja, sem limitações. A qualquer hora, você decide e ajusta como quiser. O poder é todo seu." }
                        Slider {
                            id: slider
                            objectName: "feeSlider"
                            width: parent.width
                            from: ctrl.sliderFrom
                            to: ctrl.sliderTo
                            stepSize: 1
                            snapMode: Slider.SnapAlways
                            value: ctrl.sliderValue
                            onMoved: ctrl.choose(value)
                            ToolTip {
                                parent: slider.handle
                                visible: slider.pressed
                                text: ctrl.sliderLabel
                            }
                        }
                        VText { objectName: "sliderLabel"; anchors.horizontalCenter: parent.horizontalCenter; text: ctrl.sliderLabel; font.bold: true; color: Theme.onPrimaryContainer }
                        Column {
                            objectName: "feeConfirmation"
                            visible: ctrl.showsConfirmation
                            width: parent.width
                            spacing: 8
                            VText { width: parent.width; textAlign: Text.AlignHCenter; text: ctrl.confirmationText; color: Theme.onPrimaryContainer }
                            VButton { objectName: "updateFeeButton"; anchors.horizontalCenter: parent.horizontalCenter; label: "Atualizar taxa"; onClicked: ctrl.save() }
                        }
                        Item {
                            width: parent.width
                            height: ends.implicitHeight
                            Row {
                                id: ends
                                spacing: 6
                                VIcon { name: "Icons.attachMoneyOutline"; size: 20; color: Theme.onPrimaryContainer }
                                VText { text: "Recebe mais"; color: Theme.onPrimaryContainer }
                            }
                            Row {
                                anchors.right: parent.right
                                spacing: 6
                                VText { text: "Ajuda mais"; color: Theme.onPrimaryContainer }
                                VIcon { name: "EvaIcons.heartOutline"; size: 20; color: Theme.onPrimaryContainer }
                            }
                        }
                        VText { width: parent.width; color: Theme.onPrimaryContainer; text: "Escolher uma taxa menor beneficia diretamente sua igreja, mas optar por uma maior fortalece toda a comunidade, ajudando mais igrejas e melhorias na plataforma. 💖✨" }
                    }
                }
                FeeRow { objectName: "boletoFeeRow"; title: "Boleto Pago"; icon: "EvaIcons.gridOutline"; value: ctrl.boletoFeeText }
                FeeRow { objectName: "withdrawalFeeRow"; title: "Taxa de Transferência (Saque)"; icon: "Icons.wallet_outlined"; value: ctrl.withdrawalFeeText }
                SectionTitle { title: "Prazo de recebimento" }
                Repeater {
                    model: [
                        { title: "Pix (Mesmo dia)", text: "Após o pagamento do pix, o valor é disponibilizado no mesmo dia.", icon: "EvaIcons.flashOutline" },
                        { title: "Boleto (Até 2 dias úteis)", text: "Após o pagamento do boleto, leva 1 dia útil para conciliar, verificar a conciliação e 1 dia útil para disponibilizar o valor.", icon: "EvaIcons.gridOutline" },
                        { title: "Cartão de crédito (Sem antecipação)", text: "Após capturar a transação, o valor é disponibilizado de acordo com o número de parcelas escolhidas por quem comprou.", icon: "EvaIcons.creditCardOutline" },
                        { title: "Saques e transferências", text: "Transferências bancárias e saques realizados podem ser pagos no mesmo dia de solicitação, se estas forem realizadas antes de 15h. Depois desse horário, o pagamento passa pro próximo dia útil.", icon: "Icons.wallet_outlined" }
                    ]
                    BasicHorizontalCard {
                        id: termRow
                        required property var modelData
                        width: parent.width
                        title: modelData.title
                        description: modelData.text
                        leading: Component { VIcon { name: termRow.modelData.icon; size: 24; color: Theme.primary } }
                    }
                }
                Item { width: 1; height: 24 }
            }
        }
    }
}
