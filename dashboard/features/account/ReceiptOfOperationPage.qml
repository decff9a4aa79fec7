import QtQuick
import Velmar.Dashboard.Account

// The receipt of a balance operation, over the list it was tapped in.
ReceiptSheet {
    id: page
    objectName: "operationReceiptSheet"
    required property var operation
    fileName: "comprovante-operacao.png"
    ReceiptOfOperationState { id: operationReceipt; operation: page.operation }
    receiptContent: Component { OperationReceiptContent { receipt: operationReceipt; onHelpRequested: page.openSupport() } }
}
