import QtQuick
import Velmar.Dashboard.Account

// The receipt of a withdrawal, over the list it was tapped in.
ReceiptSheet {
    id: page
    objectName: "withdrawalReceiptSheet"
    required property var withdrawal
    fileName: "comprovante-saque.png"
    explainsRefusal: true
    ReceiptOfWithdrawalsState { id: withdrawalReceipt; withdrawal: page.withdrawal }
    receiptContent: Component { WithdrawalReceiptContent { receipt: withdrawalReceipt; onHelpRequested: page.openSupport() } }
}
