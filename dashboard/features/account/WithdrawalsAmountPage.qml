import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Account

// "Qual é o valor do saque?": the amount against the available balance, then the review.
Item {
    id: page
    objectName: "withdrawalsAmountPage"
    required property var record

    WithdrawalsAmountPageController { id: ctrl; available: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            HeaderIconButton {
                objectName: "hideAmountButton"
                icon: KitState.hideAmounts ? "EvaIcons.eyeOutline" : "EvaIcons.eyeOffOutline"
                tooltip: KitState.hideAmounts ? "Mostrar valores" : "Ocultar valores"
                onClicked: ctrl.toggleHideAmount()
            }
        }
        body: VScrollView {
            Column {
                x: 20
                width: Math.min(parent.width - 40, 720)
                spacing: 12
                Item { width: 1; height: 8 }
                VText { width: parent.width; text: "Qual é o valor do saque?"; font.bold: true; font.pixelSize: VType.headlineMedium; color: Theme.onSurface }
                Row {
                    spacing: 0
                    VText { text: "Saldo disponível de "; color: Theme.onSurfaceVariant }
                    VText { objectName: "balanceLine"; text: ctrl.balanceText; font.bold: true; color: Theme.onSurface }
                }
                VMaskedField {
                    id: amountField
                    objectName: "amountField"
                    width: parent.width
                    kind: MaskedInput.Money
                    large: true
                    autofocus: true
                    hintText: "0,00"
                    errorText: ctrl.errorText
                    onFieldSubmitted: ctrl.next(amountField.text)
                }
                Item { width: 1; height: 86 }
            }
        }
        floatingActionButton: RoundButton {
            objectName: "nextButton"
            width: 56; height: 56
            highlighted: true
            contentItem: VIcon { name: "EvaIcons.arrowForwardOutline"; size: 24; color: Theme.onPrimary }
            onClicked: ctrl.next(amountField.text)
        }
    }
}
