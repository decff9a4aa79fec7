import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Dashboard.Donation

// The receipt itself: the page and the shared image draw this same content.
Column {
    id: root
    required property ReceiptOfPaymentState receipt
    signal helpRequested()
    spacing: 0
    topPadding: 8
    bottomPadding: 24

    LogoVelmarSvg { x: 20; size: 40 }
    VText { x: 20; width: root.width - 40; text: "Comprovante de Recebimento"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
    VText { x: 20; width: root.width - 40; text: root.receipt.dateText; color: Theme.outline }
    Item { width: 1; height: 35 }
    Repeater {
        model: root.receipt.rows
        Item {
            id: receiptRow
            required property var modelData
            objectName: "receiptRow"
            width: root.width
            implicitHeight: Math.max(label.implicitHeight, value.implicitHeight) + 20
            VText { id: label; x: 20; y: 10; width: Math.min(implicitWidth, parent.width * 0.45); text: receiptRow.modelData.label; font.bold: true; color: Theme.onSurface }
            VText { id: value; x: label.x + label.width + 8; y: 10; width: parent.width - x - 20; textAlign: Text.AlignRight; text: receiptRow.modelData.value; color: Theme.outline }
        }
    }
    Column {
        objectName: "payerBlock"
        visible: root.receipt.showsPayer
        x: 20
        width: root.width - 40
        spacing: 8
        topPadding: 12
        Row {
            spacing: 8
            VIcon { name: "EvaIcons.personOutline"; size: 24; color: Theme.onSurface }
            VText { text: "Pagador"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
        }
        Repeater {
            model: root.receipt.payerRows
            Column {
                id: payerRow
                required property var modelData
                width: root.width - 40
                VText { text: payerRow.modelData.label; color: Theme.outline }
                VText { width: parent.width; text: payerRow.modelData.value; font.bold: true; color: Theme.onSurface }
            }
        }
    }
    Item { width: 1; height: 35 }
    Rectangle {
        x: 16
        width: root.width - 32
        height: footer.implicitHeight + 40
        radius: 16
        color: Theme.surfaceContainerHigh
        Column {
            id: footer
            x: 20; y: 20
            width: parent.width - 40
            spacing: 4
            VText { visible: root.receipt.transactionLine !== ""; width: parent.width; text: root.receipt.transactionLine; font.bold: true; color: Theme.onPrimaryContainer }
            VText { visible: root.receipt.identifierLine !== ""; width: parent.width; text: root.receipt.identifierLine; color: Theme.outline }
            Item { width: 1; height: 6 }
            VText { width: parent.width; text: "Estamos aqui para ajudar se você tiver alguma dúvida."; color: Theme.outline }
            Item { width: 1; height: 6 }
            CardFilter { title: "Me ajuda"; icon: "EvaIcons.questionMarkCircleOutline"; tapAction: () => root.helpRequested() }
        }
    }
}
