import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Account

// "Revise os detalhes do seu saque": amount, fee, net and the bank account; "Sacar" sends it.
Item {
    id: page
    objectName: "reviewWithdrawalsPage"
    required property var record

    ReviewWithdrawalsPageController { id: ctrl; amount: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {}
        body: VScrollView {
            Column {
                x: 20
                width: Math.min(parent.width - 40, 720)
                spacing: 16
                Item { width: 1; height: 4 }
                VText { width: parent.width; text: "Revise os detalhes do seu saque"; font.bold: true; font.pixelSize: VType.headlineSmall; color: Theme.onSurface }
                LabeledValuesCard {
                    objectName: "amountCard"
                    width: parent.width
                    rows: [{ label: "Valor do Saque", value: ctrl.amountText },
                           { label: "Taxa do Saque", value: ctrl.feeText },
                           { label: "Valor a Receber", value: ctrl.netText }]
                }
                LabeledValuesCard { objectName: "bankCard"; width: parent.width; title: "Conta bancária"; rows: ctrl.bankRows }
                Item { width: 1; height: 96 }
            }
        }
        bottomBar: Rectangle {
            implicitHeight: 80
            color: Theme.surfaceContainer
            Column {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                VText { objectName: "netAmount"; text: ctrl.netText; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                VText { text: "Valor a receber"; color: Theme.onSurfaceVariant }
            }
            VButton {
                objectName: "withdrawButton"
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                label: "Sacar"
                onClicked: ctrl.handleWithdrawal()
            }
        }
    }
}
