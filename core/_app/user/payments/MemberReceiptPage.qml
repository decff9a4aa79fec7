import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.App.User.Payments

// "Comprovante de Pagamento" of a ticket order or a donation, in a sheet; shared as an image
// drawn again 360 wide.
Item {
    id: page
    objectName: "memberReceiptPage"
    required property var record
    implicitHeight: 640

    MemberReceiptController { id: ctrl; record: page.record }

    Component {
        id: receiptRow
        // Placed by hand, not by a row layout: a value that wrapped while the receipt was still
        // narrow kept its two-line height there and ran into the next row.
        Item {
            id: row
            required property var modelData
            objectName: "receiptRow"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            implicitHeight: Math.max(rowLabel.implicitHeight, rowValue.implicitHeight)
            VText { id: rowLabel; width: Math.min(implicitWidth, row.width / 2); text: row.modelData.label; font.bold: true; color: Theme.onSurface }
            VText { id: rowValue; x: rowLabel.width + 8; width: row.width - x; textAlign: Text.AlignRight; text: row.modelData.value; color: Theme.outline }
        }
    }

    Component {
        id: receiptContent
        ColumnLayout {
            spacing: 12
            LogoVelmarSvg { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 16; height: 40 }
            VText { Layout.alignment: Qt.AlignHCenter; text: "Comprovante de Pagamento"; font.bold: true
                    font.pixelSize: VType.px(20); color: Theme.onSurface }
            VText { Layout.alignment: Qt.AlignHCenter; text: ctrl.dateText; color: Theme.outline }
            Repeater {
                model: ctrl.cardAfterFirstRow ? ctrl.rows.slice(0, 1) : []
                delegate: receiptRow
            }
            Rectangle {
                objectName: "receiptStatusCard"
                visible: ctrl.statusCard.shown === true
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                implicitHeight: visible ? statusColumn.implicitHeight + 24 : 0
                radius: 12
                color: Theme.errorContainer
                border.color: Theme.error
                border.width: 1
                ColumnLayout {
                    id: statusColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 4
                    RowLayout {
                        spacing: 8
                        VIcon { name: ctrl.statusCard.icon === "cancel" ? "EvaIcons.closeCircleOutline" : "EvaIcons.slash"; size: 20; color: Theme.error }
                        VText { objectName: "receiptStatusTitle"; text: ctrl.statusCard.title || ""; font.bold: true; color: Theme.error }
                    }
                    VText { objectName: "receiptStatusText"; Layout.fillWidth: true; text: ctrl.statusCard.text || ""; color: Theme.onErrorContainer }
                }
            }
            Repeater {
                model: ctrl.cardAfterFirstRow ? ctrl.rows.slice(1) : ctrl.rows
                delegate: receiptRow
            }
            Repeater {
                model: ctrl.sections
                ColumnLayout {
                    id: receiptSection
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 8
                    RowLayout {
                        Layout.leftMargin: 16
                        Layout.topMargin: 8
                        spacing: 8
                        VIcon { name: receiptSection.modelData.icon === "event" ? "EvaIcons.calendarOutline"
                                    : modelData.icon === "church" ? "EvaIcons.homeOutline" : "EvaIcons.creditCardOutline"; color: Theme.onSurface }
                        VText { text: receiptSection.modelData.title; font.bold: true; color: Theme.onSurface }
                    }
                    Repeater { model: receiptSection.modelData.rows; delegate: receiptRow }
                }
            }
            ColumnLayout {
                objectName: "payerSection"
                visible: ctrl.hasPayer
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 8
                RowLayout {
                    spacing: 8
                    VIcon { name: "EvaIcons.personOutline"; color: Theme.onSurface }
                    VText { text: "Pagador"; font.bold: true; color: Theme.onSurface }
                }
                Repeater {
                    model: ctrl.payerItems
                    ColumnLayout {
                        id: payerItem
                        required property var modelData
                        spacing: 0
                        VText { text: payerItem.modelData.label; color: Theme.outline; font.pixelSize: VType.bodySmall }
                        VText { text: payerItem.modelData.value; font.bold: true; color: Theme.onSurface }
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.margins: 16
                implicitHeight: footer.implicitHeight + 32
                radius: 16
                color: Theme.surfaceContainerHigh
                ColumnLayout {
                    id: footer
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8
                    VText { Layout.fillWidth: true; text: "ID da transação: " + ctrl.transactionId; font.bold: true; color: Theme.onSurface }
                    VText { Layout.fillWidth: true; text: "Identificador: " + ctrl.identifier; color: Theme.outline }
                    VText { Layout.fillWidth: true; text: "Estamos aqui para ajudar se você tiver alguma dúvida."; color: Theme.onSurfaceVariant }
                    CardFilter {
                        objectName: "receiptHelp"
                        title: "Me ajuda"
                        icon: "EvaIcons.questionMarkCircleOutline"
                        tapAction: function () { VModal.closeTop(undefined); ctrl.openHelp() }
                    }
                }
            }
        }
    }

    ReceiptImage {
        id: image
        content: receiptContent
        explainsRefusal: true
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            automaticallyImplyLeading: false
            leading: Component {
                ToolButton {
                    objectName: "closeReceipt"
                    contentItem: VIcon { name: "EvaIcons.arrowIosDownwardOutline"; color: Theme.onSurface }
                    onClicked: VModal.closeTop(undefined)
                }
            }
            ToolButton {
                objectName: "shareReceipt"
                enabled: !image.busy
                contentItem: VIcon { name: "EvaIcons.shareOutline"; color: Theme.onSurface }
                onClicked: image.share()
            }
        }
        body: VScrollView {
            id: scroll
            Loader {
                width: parent.width
                sourceComponent: receiptContent
            }
        }
    }
}
