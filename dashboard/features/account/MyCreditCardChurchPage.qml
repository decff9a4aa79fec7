import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Account

// "Cartões da igreja": the church's saved cards; a new one is added in a sheet.
Item {
    id: page
    objectName: "myCreditCardChurchPage"

    MyCreditCardChurchPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()
    Component { id: newCardSheet; NewCreditCardChurchPage {} }

    function confirmRemoval(index, id) {
        VModal.showVDialog("Deseja remover este cartão de crédito?", {
            buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                      { label: "Sim, remover", value: true, primary: true }]
        }, function (answer) { if (answer === true) ctrl.removeCard(index, id) })
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            HeaderIconButton { objectName: "helpButton"; icon: "EvaIcons.questionMarkCircleOutline"; tooltip: "Ajuda"; onClicked: Router.push("/suporte/home") }
        }
        body: VScrollView {
            Column {
                x: 20
                width: Math.min(parent.width - 40, 720)
                spacing: 16
                Item { width: 1; height: 4 }
                VText { width: parent.width; text: "Cartões da igreja"; font.bold: true; font.pixelSize: VType.headlineSmall; color: Theme.onSurface }
                VText { width: parent.width; text: ctrl.introText; color: Theme.onSurfaceVariant }
                CardFilter {
                    objectName: "addCardChip"
                    title: "Adicionar cartão de crédito"
                    icon: "EvaIcons.plus"
                    tapAction: () => VModal.openBottomSheet(newCardSheet, {}, function () { ctrl.callApi() })
                }
                Item {
                    visible: !ctrl.loaded
                    width: parent.width
                    height: 150
                    VBusyIndicator { anchors.centerIn: parent; running: parent.visible }
                }
                VText {
                    objectName: "noCards"
                    visible: ctrl.loaded && ctrl.cards.length === 0
                    width: parent.width
                    text: "Nenhum cartão de crédito cadastrado. Adicione o primeiro para ele aparecer aqui."
                    color: Theme.onSurfaceVariant
                }
                Repeater {
                    model: ctrl.cards
                    CartPaymentItem {
                        required property var modelData
                        required property int index
                        objectName: "cardTile"
                        width: parent.width
                        title: modelData.title
                        subtitle: modelData.subtitle
                        trailing: Component {
                            ToolButton {
                                objectName: "removeCardButton"
                                ToolTip.visible: hovered
                                ToolTip.text: "Remover"
                                contentItem: VIcon { name: "EvaIcons.trash2Outline"; size: 22; color: Theme.error }
                                onClicked: page.confirmRemoval(index, modelData.id)
                            }
                        }
                    }
                }
                Item { width: 1; height: 24 }
            }
        }
    }
}
