import QtQuick
import Velmar.Dashboard.Account

// The receipt of a received payment, over its details.
ReceiptSheet {
    id: page
    objectName: "paymentReceiptSheet"
    required property var charge
    required property var payable
    sheetsBelow: 1
    fileName: "comprovante-pagamento.png"
    PaymentReceiptState { id: paymentReceipt; charge: page.charge; payable: page.payable }
    receiptContent: Component { PaymentReceiptContent { receipt: paymentReceipt; onHelpRequested: page.openSupport() } }
}
