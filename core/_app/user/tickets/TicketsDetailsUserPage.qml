import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.App.User.Payments
import Velmar.App.User.Tickets

// One of the member's ticket orders; a pending one is the pending payment page instead.
Item {
    id: page
    objectName: "ticketsDetailsUserPage"
    required property var record

    TicketsDetailsUserPageController {
        id: ctrl
        record: page.record
        onRefunded: function (message, amountText, dateText, tickets) {
            VModal.showVDialog("Reembolso Solicitado", {
                description: message + "\nValor reembolsado: " + amountText + "\nData: " + dateText
                             + "\nIngressos reembolsados: " + tickets,
                buttons: [{ label: "OK", value: true, primary: true }]
            }, function (answer) { if (answer === true) Navigation.pop() })
        }
    }
    Component.onCompleted: ctrl.initState()

    Loader {
        anchors.fill: parent
        active: ctrl.pending
        sourceComponent: PaymentPendingPage { ticketDetail: page.record }
    }
    Component { id: receiptSheet; MemberReceiptPage {} }
    Component { id: contactSheet; ContactBottomSheetChurch {} }

    component Section: Rectangle {
        id: sectionBox
        property string heading
        default property alias content: inner.data
        Layout.fillWidth: true
        implicitHeight: sectionColumn.implicitHeight + 32
        radius: 16
        color: Theme.surfaceContainerLow
        ColumnLayout {
            id: sectionColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10
            VText { text: sectionBox.heading; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
            ColumnLayout { id: inner; Layout.fillWidth: true; spacing: 10 }
        }
    }
    component InfoItem: RowLayout {
        id: infoItem
        property string label
        property string value
        property string icon
        Layout.fillWidth: true
        spacing: 10
        VIcon { name: infoItem.icon; color: Theme.primary }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            VText { text: infoItem.label; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
            VText { Layout.fillWidth: true; text: infoItem.value; font.bold: true; color: Theme.onSurface }
        }
    }
    component ActionButton: VButton {
        Layout.fillWidth: true
        backgroundColor: Theme.secondaryContainer; foregroundColor: Theme.onSecondaryContainer
    }
    component DetailRow: ColumnLayout {
        id: row
        required property var modelData
        Layout.fillWidth: true
        spacing: 0
        BasicHorizontalCard { Layout.fillWidth: true; title: row.modelData.title; description: row.modelData.value; colorSystem: "background" }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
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
                width: Math.min(parent.width - 32, 580)
                x: (parent.width - width) / 2
                spacing: 12
                VText { objectName: "eventTitle"; Layout.fillWidth: true; Layout.topMargin: 8; textAlign: Text.AlignHCenter; text: ctrl.title
                        font.bold: true; font.pixelSize: VType.headlineSmall; color: Theme.onSurface }
                Rectangle {
                    objectName: "timingBadge"
                    Layout.alignment: Qt.AlignHCenter
                    radius: height / 2
                    implicitWidth: badgeText.implicitWidth + 24
                    implicitHeight: badgeText.implicitHeight + 10
                    readonly property string tone: ctrl.badge.tone
                    color: tone === "amber" ? Theme.alertColor : tone === "green" ? Theme.greenColor
                         : tone === "error" ? Theme.error : Theme.primary
                    VText { id: badgeText; anchors.centerIn: parent; text: ctrl.badge.text; font.bold: true
                            color: parent.tone === "amber" ? Theme.onAlertColor : parent.tone === "green" ? Theme.onGreenColor
                                 : parent.tone === "error" ? Theme.onError : Theme.onPrimary }
                }
                RowLayout {
                    Layout.fillWidth: true
                    VIcon { name: "EvaIcons.pricetagsOutline" }
                    VText { objectName: "ticketCount"; Layout.fillWidth: true; text: ctrl.countText; color: Theme.onSurface }
                    VText { text: ctrl.amountText; font.bold: true; color: Theme.onSurface }
                }
                // The admissions.
                VBusyIndicator { Layout.alignment: Qt.AlignHCenter; visible: ctrl.ticketsState === "loading"; running: visible }
                VText { visible: ctrl.ticketsState === "failed"; Layout.fillWidth: true; color: Theme.error
                        text: "Erro ao carregar ingressos: " + ctrl.ticketsError }
                VText { visible: ctrl.ticketsState === "empty"; Layout.fillWidth: true; color: Theme.onSurfaceVariant
                        text: "Nenhum ingresso individual encontrado." }
                Rectangle {
                    objectName: "stoppedBox"
                    visible: ctrl.ticketsState === "stopped"
                    Layout.fillWidth: true
                    implicitHeight: stopped.implicitHeight + 24
                    radius: 12
                    color: Theme.errorContainer
                    RowLayout {
                        id: stopped
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 8
                        VIcon { Layout.alignment: Qt.AlignTop; name: "EvaIcons.infoOutline"; color: Theme.onErrorContainer }
                        ColumnLayout {
                            Layout.fillWidth: true
                            VText { text: ctrl.stoppedTitle; font.bold: true; color: Theme.onErrorContainer }
                            VText { Layout.fillWidth: true; text: ctrl.stoppedText; color: Theme.onErrorContainer }
                        }
                    }
                }
                Repeater {
                    model: ctrl.tickets
                    Rectangle {
                        id: row
                        required property var modelData
                        required property int index
                        objectName: "admission_" + index
                        Layout.fillWidth: true
                        implicitHeight: admission.implicitHeight + 24
                        radius: 12
                        color: Theme.surfaceContainer
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        TapTarget { radius: 15; onActivated: row.open() }
                        function open() {
                            Navigation.pushPage(Qt.resolvedUrl("TicketIndividualDetailsPage.qml"), { ticket: ctrl.ticketAt(row.index) })
                        }
                        RowLayout {
                            id: admission
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 12
                            Rectangle {
                                implicitWidth: 32
                                implicitHeight: 32
                                radius: 16
                                color: Theme.primaryContainer
                                VText { anchors.centerIn: parent; text: row.modelData.position; color: Theme.onPrimaryContainer }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                VText { Layout.fillWidth: true; text: row.modelData.title; font.bold: true; color: Theme.onSurface }
                                VText { Layout.fillWidth: true; text: row.modelData.holder; color: Theme.onSurfaceVariant }
                                VText { Layout.fillWidth: true; text: row.modelData.amountText; color: Theme.onSurface }
                                VText { Layout.fillWidth: true; visible: row.modelData.used; text: "Ingresso usado!"; font.bold: true; color: Theme.primary }
                            }
                            VIcon { name: "EvaIcons.gridOutline"; color: Theme.onSurface }
                        }
                    }
                }
                Section {
                    heading: "Sobre o evento"
                    InfoItem { label: "Início do evento"; value: ctrl.startText; icon: "EvaIcons.calendarOutline" }
                    InfoItem { label: "Final do evento"; value: ctrl.endText; icon: "EvaIcons.calendarOutline" }
                    ActionButton { label: "Adicionar ao calendário"; leadingIcon: "EvaIcons.calendarOutline"; onClicked: ctrl.addToCalendar() }
                }
                Section {
                    heading: "Local do evento"
                    InfoItem { label: "Tipo do evento"; value: ctrl.eventTypeText; icon: "EvaIcons.infoOutline" }
                    InfoItem { visible: ctrl.addressText !== ""; label: "Endereço"; value: ctrl.addressText; icon: "EvaIcons.pinOutline" }
                    InfoItem { visible: ctrl.onlineUrl !== ""; label: "Link"; value: ctrl.onlineUrl; icon: "EvaIcons.globeOutline" }
                    ActionButton { visible: ctrl.mapLink !== ""; label: "Ver no mapa"; leadingIcon: "EvaIcons.mapOutline"; onClicked: ctrl.openMap() }
                    ActionButton { visible: ctrl.onlineUrl !== ""; label: "Acessar site"; leadingIcon: "EvaIcons.globeOutline"; onClicked: ctrl.openSite() }
                }
                Section {
                    heading: "Sobre o organizador"
                    InfoItem { label: "Nome"; value: ctrl.churchName; icon: "EvaIcons.homeOutline" }
                    InfoItem { visible: ctrl.organizerNotice !== ""; label: "Aviso do organizador"; value: ctrl.organizerNotice; icon: "EvaIcons.messageCircleOutline" }
                    ActionButton { objectName: "viewChurch"; label: "Visualizar igreja"; leadingIcon: "EvaIcons.homeOutline"; enabled: ctrl.churchVisible
                                   onClicked: ctrl.openChurch() }
                    ActionButton { objectName: "contactChurch"; label: "Entrar em contato"; leadingIcon: "EvaIcons.phoneOutline"
                                   onClicked: VModal.openModalPage(contactSheet, { church: ctrl.church() }) }
                }
                RowLayout {
                    objectName: "registrationLine"
                    visible: ctrl.registrationLine !== ""
                    Layout.fillWidth: true
                    VIcon { name: ctrl.registrationLine === "online" ? "EvaIcons.wifiOutline" : "EvaIcons.pinOutline" }
                    VText { Layout.fillWidth: true; maxLines: 2; color: Theme.onSurface
                            text: ctrl.registrationLine === "online" ? "Evento online" : ctrl.placeText }
                }
                VButton { visible: ctrl.registrationLine === "place" && ctrl.mapLink !== ""; Layout.fillWidth: true
                          backgroundColor: Theme.secondaryContainer; foregroundColor: Theme.onSecondaryContainer; label: "Ver no mapa"; onClicked: ctrl.openMap() }
                VButton { visible: ctrl.registrationLine === "online" && ctrl.onlineUrl !== ""; Layout.fillWidth: true
                          backgroundColor: Theme.secondaryContainer; foregroundColor: Theme.onSecondaryContainer; label: "Acessar site"; onClicked: ctrl.openSite() }
                ImageNetwork {
                    visible: ctrl.cover !== ""
                    Layout.fillWidth: true
                    Layout.preferredHeight: width * 9 / 16
                    url: ctrl.cover
                }
                VText { text: "Detalhes da compra"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                Repeater { model: ctrl.purchaseRows; delegate: DetailRow {} }
                Repeater { model: ctrl.paymentRows; delegate: DetailRow {} }
                Rectangle {
                    Layout.fillWidth: true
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
                        VButton { objectName: "openReceipt"; label: "Ver comprovante"
                                  onClicked: VModal.openBottomSheet(receiptSheet, { record: page.record }) }
                        VButton { label: "Me ajuda"; backgroundColor: Theme.secondaryContainer; foregroundColor: Theme.onSecondaryContainer; onClicked: ctrl.openHelp() }
                        VButton {
                            objectName: "moreInfo"
                            primary: false
                            backgroundColor: "transparent"
                            label: ctrl.showMoreInfo ? "Menos informações" : "Mais informações"
                            onClicked: ctrl.toggleMoreInfo()
                        }
                    }
                }
                Rectangle {
                    objectName: "refundCard"
                    visible: ctrl.showsRefundCard
                    Layout.fillWidth: true
                    implicitHeight: refund.implicitHeight + 32
                    radius: 16
                    id: refundCard
                    readonly property color ink: ctrl.refundEligible ? Theme.greenColor : Theme.error
                    color: ctrl.refundEligible ? Qt.alpha(Theme.greenColor, 0.1) : Theme.errorContainer
                    border.color: ink
                    ColumnLayout {
                        id: refund
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 8
                        RowLayout {
                            VIcon { name: ctrl.refundEligible ? "EvaIcons.infoOutline" : "EvaIcons.alertTriangleOutline"; color: refundCard.ink }
                            VText { text: "Política de Reembolso"; font.bold: true; color: refundCard.ink }
                        }
                        VText { objectName: "refundMessage"; visible: ctrl.refundMessage !== ""; Layout.fillWidth: true
                                text: ctrl.refundMessage; color: Theme.onSurface }
                        VText { Layout.fillWidth: true; color: Theme.onSurfaceVariant
                                text: "• Reembolso disponível até 7 dias após a compra\n• Se o evento ocorrer dentro desse período, o reembolso só é possível até 48h antes do início\n• Após esses prazos, não será possível solicitar reembolso pela plataforma" }
                        VButton { objectName: "requestRefund"; visible: ctrl.refundEligible; Layout.fillWidth: true
                                  backgroundColor: Theme.error; foregroundColor: Theme.onError; label: "Solicitar Reembolso"; onClicked: ctrl.requestRefund() }
                    }
                }
                Item { implicitHeight: 80 }
            }
        }
    }
}
