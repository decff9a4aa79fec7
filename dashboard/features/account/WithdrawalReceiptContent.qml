import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Account

// "Comprovante de Transferência": the sheet and the shared image draw this same content.
Column {
    id: root
    required property ReceiptOfWithdrawalsState receipt
    signal helpRequested()
    topPadding: 8
    bottomPadding: 24
    spacing: 0

    LogoVelmarSvg { x: 20; size: 40 }
    VText { x: 20; width: root.width - 40; text: "Comprovante de Transferência"; font.bold: true; font.pixelSize: VType.headlineSmall; color: Theme.onSurface }
    VText { visible: text !== ""; x: 20; width: root.width - 40; text: root.receipt.dateText; color: Theme.outline }
    Item { width: 1; height: 16 }
    Repeater {
        model: root.receipt.rows
        ReceiptRow { required property var modelData; width: root.width; label: modelData.label; value: modelData.value }
    }
    Item { width: 1; height: 24 }
    Row {
        x: 20
        spacing: 8
        VIcon { name: "EvaIcons.personOutline"; size: 24; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
        VText { text: "Detalhes do Favorecido"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
    }
    Item { width: 1; height: 8 }
    Repeater {
        model: root.receipt.payeeRows
        ReceiptRow { required property var modelData; width: root.width; label: modelData.label; value: modelData.value }
    }
    Item { width: 1; height: 24 }
    ReceiptFooter {
        x: 16
        width: root.width - 32
        transactionLine: root.receipt.transactionLine
        identifierLine: root.receipt.identifierLine
        onHelpRequested: root.helpRequested()
    }
}
