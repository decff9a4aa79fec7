import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.App.User.Payments

// "Meus cartões": the cards saved on this device; a new one is added in a sheet, after which
// the list is read again from the store.
Item {
    id: page
    objectName: "paymentsUserPage"

    PaymentsUserPageController { id: ctrl }
    Component.onCompleted: ctrl.carregarCartoes()
    Component { id: newCardSheet; NewCreditCardPage {} }

    function addCard() {
        VModal.openBottomSheet(newCardSheet, {}, function () { if (ctrl) ctrl.carregarCartoes() })
    }
    function confirmRemoval(index, id) {
        VModal.showVDialog("Deseja remover este cartão de crédito?", {
            buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                      { label: "Sim, remover", value: true, primary: true }]
        }, function (answer) { if (answer === true && ctrl) ctrl.removeCard(index, id) })
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            ToolButton {
                objectName: "addCardAction"
                ToolTip.visible: hovered
                ToolTip.text: "Adicionar cartão"
                contentItem: Row {
                    spacing: 4
                    VIcon { anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.plus"; size: 20; color: Theme.primary }
                    VText { anchors.verticalCenter: parent.verticalCenter; text: "Novo cartão "; color: Theme.primary; font.bold: true }
                }
                onClicked: page.addCard()
            }
        }
        body: VScrollView {
            Column {
                x: 20
                width: parent.width - 40
                spacing: 16
                Item { width: 1; height: 4 }
                VText { width: parent.width; text: "Meus cartões"; font.bold: true; font.pixelSize: VType.headlineSmall; color: Theme.onSurface }
                CardEnvironment { width: parent.width; leftMargin: 0; rightMargin: 0 }
                Column {
                    objectName: "noCards"
                    visible: ctrl.cardsIsEmpty
                    width: parent.width
                    spacing: 12
                    VText { width: parent.width; text: "Nenhum cartão cadastrado"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                    VText { width: parent.width; text: "Bora cadastrar seu cartão para começar realizar pagamentos online?"; color: Theme.onSurfaceVariant }
                    VButton { objectName: "addCardButton"; label: "Adicionar cartão"; onClicked: page.addCard() }
                }
                Column {
                    visible: !ctrl.cardsIsEmpty
                    width: parent.width
                    spacing: 24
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
                }
                Item { width: 1; height: 24 }
            }
        }
    }
}
