import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.App.User.Payments
import Velmar.App.User.Donations

// One of the member's donations; a pending one is the pending payment page instead.
Item {
    id: page
    objectName: "donationDetailsUserPage"
    required property var record

    DonationDetailsUserPageController { id: ctrl; record: page.record }

    Loader {
        anchors.fill: parent
        active: ctrl.pending
        sourceComponent: PaymentPendingPage { donationDetail: page.record }
    }

    Component {
        id: receiptSheet
        MemberReceiptPage {}
    }

    VScaffold {
        anchors.fill: parent
        visible: !ctrl.pending
        appBar: VAppBar {
            VToolButton {
                objectName: "helpButton"
                ToolTip.visible: hovered
                ToolTip.text: "Ajuda"
                contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 22; color: Theme.onSurface }
                onClicked: ctrl.openHelp()
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(parent.width, 640)
                x: (parent.width - width) / 2
                spacing: 8
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 16
                    implicitWidth: 72
                    implicitHeight: 72
                    radius: 36
                    color: ctrl.glyph === "paid" ? Theme.secondaryContainer : Theme.errorContainer
                    VIcon {
                        anchors.centerIn: parent
                        size: 36
                        color: ctrl.glyph === "paid" ? Theme.onSecondaryContainer : Theme.onErrorContainer
                        name: ctrl.glyph === "failure" ? "EvaIcons.slash"
                            : ctrl.glyph === "pending" ? "EvaIcons.clockOutline"
                            : ctrl.glyph === "scheduled" ? "EvaIcons.calendarOutline"
                            : ctrl.glyph === "paid" ? "Icons.volunteer_activism_outlined" : "EvaIcons.pricetagsOutline"
                    }
                }
                CardTextSpotlight { objectName: "statusLabel"; Layout.alignment: Qt.AlignHCenter; text: ctrl.statusLabel }
                VText { objectName: "amountText"; Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: ctrl.amountText
                        font.bold: true; font.pixelSize: VType.headlineSmall; font.strikeout: ctrl.struck; color: Theme.onSurface }
                Rectangle {
                    visible: ctrl.observation !== ""
                    Layout.fillWidth: true
                    Layout.margins: 16
                    implicitHeight: note.implicitHeight + 32
                    radius: 16
                    color: Theme.primaryContainer
                    ColumnLayout {
                        id: note
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 6
                        VText { text: "Descrição"; color: Theme.onPrimaryContainer }
                        VText { Layout.fillWidth: true; text: ctrl.observation; font.bold: true; color: Theme.onPrimaryContainer }
                    }
                }
                CardFilter {
                    objectName: "openReceipt"
                    visible: ctrl.showsReceipt
                    Layout.alignment: Qt.AlignHCenter
                    title: "Ver comprovante"
                    icon: "EvaIcons.fileTextOutline"
                    tapAction: function () { VModal.openBottomSheet(receiptSheet, { record: page.record }) }
                }
                Repeater {
                    model: ctrl.cards
                    ColumnLayout {
                        id: row
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0
                        BasicHorizontalCard {
                            Layout.fillWidth: true
                            title: row.modelData.title
                            description: row.modelData.value
                            colorSystem: "background"
                            leading: Component { VIcon { name: row.modelData.icon } }
                            trailing: row.modelData.image !== "" ? trailingImage : null
                            Component {
                                id: trailingImage
                                ImageNetwork {
                                    width: 45
                                    height: 45
                                    url: row.modelData.image
                                    round: row.modelData.round
                                }
                            }
                        }
                        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                    }
                }
                Repeater {
                    model: ctrl.paymentRows
                    ColumnLayout {
                        id: detailRow
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0
                        BasicHorizontalCard { Layout.fillWidth: true; title: detailRow.modelData.title; description: detailRow.modelData.value; colorSystem: "background" }
                        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.margins: 16
                    implicitHeight: help.implicitHeight + 32
                    radius: 16
                    color: Theme.surfaceContainerHighest
                    ColumnLayout {
                        id: help
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 8
                        VText { objectName: "helpTransactionId"; Layout.fillWidth: true; text: "ID da transação: " + ctrl.helpTransactionId
                                font.bold: true; color: Theme.onSurface }
                        VText { Layout.fillWidth: true; text: "Estamos aqui para ajudar se você tiver alguma dúvida."; color: Theme.onSurfaceVariant }
                        VButton { label: "Me ajuda"; onClicked: ctrl.openHelp() }
                        VButton {
                            objectName: "moreInfo"
                            primary: false
                            backgroundColor: "transparent"
                            foregroundColor: Theme.onSurfaceVariant
                            label: ctrl.showMoreInfo ? "Menos informações" : "Mais informações"
                            onClicked: ctrl.toggleMoreInfo()
                        }
                    }
                }
                Item { implicitHeight: 24 }
            }
        }
    }
}
