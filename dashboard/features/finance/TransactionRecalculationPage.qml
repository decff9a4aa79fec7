import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// "Recalcular": asks the service, after a confirmation, to recompute every figure of the church.
Item {
    id: page
    objectName: "transactionRecalculationPage"

    TransactionRecalculationController { id: recalculation }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Recalcular" }
        bottomBar: VBottomAppBar {
            padding: 12
            VButton {
                objectName: "recalculateButton"
                width: parent ? parent.width : implicitWidth
                label: "Recalcular tudo"
                onClicked: VModal.showVDialog("Confirmar recálculo", {
                    description: "Essa é uma operação complexa e deve ser realizada apenas se houver erros nos dados apresentados. Caso tenha dúvidas, evite solicitar.",
                    buttons: [{ label: "Voltar", value: false, outlined: true },
                              { label: "Recalcular", value: true, primary: true }]
                }, (answer) => { if (answer === true) recalculation.recalculate() })
            }
        }
        body: VScrollView {
            id: scroll
            Column {
                x: (scroll.width - width) / 2
                width: Math.min(scroll.width - 32, 450)
                topPadding: 24
                spacing: 16
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "image://picture/Velmar/Dashboard/Finance/images/3d_calculator.svg"
                    sourceSize.width: 200
                    sourceSize.height: 200
                    width: 180; height: 180
                    fillMode: Image.PreserveAspectFit
                }
                VText { width: parent.width; textAlign: Text.AlignHCenter; text: "Recalcular Transações"
                        font.pixelSize: VType.headlineSmall; font.bold: true; color: Theme.primary }
                VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface
                        text: "Notou alguma inconsistência nos valores? Clique no botão abaixo para recalcular todas as transações e corrigir possíveis erros." }
                VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurfaceVariant
                        text: "Essa é uma operação que pode levar tempo, pois exige muito processamento. Solicite o recálculo apenas se perceber algo incorreto." }
            }
        }
    }
}
