import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Donation

// One donation received, in a bottom sheet over the list: status, amounts, the giver's note,
// the label rows, the payment details on request and the receipt of a paid donation.
ModalPanel {
    id: page
    objectName: "donationDetailsSheet"
    required property var donation
    property bool moreInformation: false
    signal closeRequested()
    implicitHeight: Math.min(scroller.contentHeight + bar.height + handleSpace, KitState.windowHeight * 0.9)

    DonationDetailsSheetState { id: controller; donation: page.donation; moreInformation: page.moreInformation }
    Component { id: receiptSheet; ReceiptOfPaymentDonationPage {} }

    // Support pushes a route: the sheets go first, so the page is not left behind them.
    function openSupport() {
        VModal.closeTop(undefined)
        Router.push("/suporte/home")
    }

    VAppBar {
        id: bar
        width: parent.width
        backgroundColor: "transparent"
        leading: Component {
            ToolButton {
                objectName: "closeSheet"
                contentItem: VIcon { name: "EvaIcons.arrowIosDownwardOutline"; size: 24; color: Theme.onSurface }
                onClicked: page.closeRequested()
            }
        }
        ToolButton {
            objectName: "helpButton"
            contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 24; color: Theme.onSurface }
            onClicked: page.openSupport()
        }
    }
    Flickable {
        id: scroller
        anchors.top: bar.bottom
        width: parent.width
        height: page.height - bar.height - page.handleSpace
        contentHeight: column.implicitHeight + 24
        clip: true
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: column
            width: parent.width
            spacing: 12
            DonationStatusCircle {
                objectName: "statusCircle"
                anchors.horizontalCenter: parent.horizontalCenter
                kind: controller.statusGlyph
                glyphSize: 36
                ring: 24
            }
            CardTextSpotlight { anchors.horizontalCenter: parent.horizontalCenter; text: controller.statusLabel }
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: controller.gross; font.strikeout: true; color: Theme.onSurfaceVariant }
            VText {
                objectName: "netAmount"
                anchors.horizontalCenter: parent.horizontalCenter
                text: controller.net
                font.pixelSize: VType.px(28)
                font.bold: true
                font.strikeout: controller.failure
                color: Theme.onSurface
            }
            Rectangle {
                visible: controller.observation !== ""
                x: 24
                width: parent.width - 48
                height: visible ? note.implicitHeight + 32 : 0
                radius: 16
                color: Theme.primaryContainer
                Column {
                    id: note
                    x: 16; y: 16
                    width: parent.width - 32
                    spacing: 4
                    VText { text: "Descrição"; font.bold: true; color: Theme.onPrimaryContainer }
                    VText { width: parent.width; text: controller.observation; color: Theme.onPrimaryContainer }
                }
            }
            CardFilter {
                objectName: "receiptChip"
                visible: controller.paid
                anchors.horizontalCenter: parent.horizontalCenter
                title: "Ver comprovante"
                icon: "EvaIcons.fileTextOutline"
                tapAction: () => VModal.openBottomSheet(receiptSheet, { donation: page.donation })
            }
            Column {
                width: parent.width
                Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                Repeater {
                    model: controller.shownRows
                    Column {
                        id: detailRow
                        required property var modelData
                        width: column.width
                        BasicHorizontalCard {
                            objectName: "detailRow"
                            width: parent.width
                            colorSystem: "background"
                            title: detailRow.modelData.label
                            description: detailRow.modelData.value
                            leading: detailRow.modelData.glyph === undefined ? null : glyph
                            trailing: detailRow.modelData.thumbnail ? thumb : null
                            Component {
                                id: glyph
                                Item {
                                    implicitWidth: 24; implicitHeight: 24
                                    PixGlyph { visible: detailRow.modelData.glyph === "pix"; anchors.fill: parent }
                                    VIcon { visible: detailRow.modelData.glyph !== "pix"; name: detailRow.modelData.glyph; size: 24; color: Theme.onSurface }
                                }
                            }
                            Component {
                                id: thumb
                                Rectangle {
                                    implicitWidth: 45; implicitHeight: 45
                                    radius: detailRow.modelData.roundThumbnail ? 22.5 : 16
                                    color: Theme.surfaceContainerHigh
                                    ImageNetwork { anchors.fill: parent; radius: parent.radius; url: detailRow.modelData.thumbnail }
                                }
                            }
                        }
                        Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                    }
                }
            }
            Rectangle {
                x: 16
                width: parent.width - 32
                height: footer.implicitHeight + 48
                radius: 16
                color: Theme.surfaceContainerHighest
                Column {
                    id: footer
                    x: 24; y: 24
                    width: parent.width - 48
                    spacing: 12
                    VText { objectName: "transactionLine"; visible: controller.transactionLine !== ""; width: parent.width; text: controller.transactionLine; font.bold: true; color: Theme.onSurface }
                    VText { width: parent.width; text: "Estamos aqui para ajudar se você tiver alguma dúvida."; color: Theme.onSurface }
                    VButton { label: "Me ajuda"; onClicked: page.openSupport() }
                    VButton {
                        objectName: "moreInformation"
                        label: page.moreInformation ? "Menos informações" : "Mais informações"
                        primary: false
                        backgroundColor: "transparent"
                        foregroundColor: Theme.onSurfaceVariant
                        onClicked: page.moreInformation = !page.moreInformation
                    }
                }
            }
        }
    }
}
