import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Account

// "Operações" of the statement.
OperationsTabContent {
    id: root
    required property ExtractDashboardPageController controller
    objectName: "operacoesTab"
    title: "Operações do período"
    subtitle: "Análise de movimentações financeiras do período selecionado."
    loaded: controller.hasOperations
    operations: controller.operations
    hourBars: controller.hourBars
    Component { id: receiptSheet; ReceiptOfOperationPage {} }
    onOperationTapped: index => {
        const op = root.controller.operationAt(index)
        if (op !== undefined) VModal.openBottomSheet(receiptSheet, { operation: op })
    }
}
