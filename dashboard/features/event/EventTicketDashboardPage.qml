import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Event
import Velmar.Theme

// An event's ticket sales: the figures, the orders and the participants, in three tabs.
Item {
    id: page
    objectName: "eventTicketDashboardPage"
    required property var event

    EventTicketDashboardPageController {
        id: ctrl
        event: page.event
    }
    Component.onCompleted: ctrl.initState()

    // The accents in the shades that read on the cards of each brightness: deep on a light
    // card, light on a dark one (the fixed green and amber families stay dark in the dark theme).
    function accent(name) {
        switch (name) {
        case "green": return Theme.success
        case "orange": return Theme.warning
        case "blue": return Theme.dark ? "#90CAF9" : "#1565C0"
        case "purple": return Theme.dark ? "#CE93D8" : "#8E24AA"
        case "indigo": return Theme.dark ? "#9FA8DA" : "#3949AB"
        case "teal": return Theme.dark ? "#80CBC4" : "#00897B"
        }
        return Theme.primary
    }
    function stateColor(paid) { return paid ? Theme.success : Theme.warning }
    // "Validado" is small text, on a chip too: a blue a shade deeper than the figures' icons.
    readonly property color validatedColor: Theme.dark ? "#90CAF9" : "#0D47A1"

    component Heading: VText {
        Layout.fillWidth: true
        font.pixelSize: VType.px(18)
        font.bold: true
        color: Theme.onSurface
    }
    component Empty: VText {
        Layout.fillWidth: true
        Layout.topMargin: 24
        textAlign: Text.AlignHCenter
        color: Theme.onSurfaceVariant
    }
    component Loading: VBusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 48
        running: visible
    }
    // A tab whose load failed: one way to try again.
    component Retry: ColumnLayout {
        id: retryBlock
        property var retry
        Layout.fillWidth: true
        Layout.topMargin: 32
        spacing: 12
        Empty { Layout.topMargin: 0; text: "Não foi possível carregar os dados." }
        VButton { Layout.alignment: Qt.AlignHCenter; label: "Tentar novamente"; outlined: true; onClicked: retryBlock.retry() } // qmllint disable type
    }
    component TabColumn: VScrollView {
        default property alias content: column.data
        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16
        }
    }
    component Chip: Rectangle {
        property alias text: label.text
        property color tone
        implicitWidth: label.implicitWidth + 16
        implicitHeight: label.implicitHeight + 6
        radius: height / 2
        color: Qt.alpha(tone, 0.1)
        VText { id: label; anchors.centerIn: parent; color: parent.tone; font.bold: true; font.pixelSize: VType.bodySmall }
    }
    // The tinted frame of an order or an admission, green when paid, amber otherwise.
    component StateCard: Rectangle {
        id: stateCard
        property bool paid
        // A sale opens its order; a participant's card does nothing.
        property bool tappable: false
        signal tapped()
        default property alias content: inner.data
        Layout.fillWidth: true
        implicitHeight: inner.implicitHeight + 24
        radius: 12
        color: Qt.alpha(page.stateColor(paid), 0.08)
        border.color: Qt.alpha(page.stateColor(paid), 0.5)
        RowLayout {
            id: inner
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 12
        }
        TapTarget { enabled: stateCard.tappable; radius: stateCard.radius + 3; onActivated: stateCard.tapped() }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Dashboard de Ingressos"
            VToolButton {
                objectName: "scannerInfoButton"
                ToolTip.visible: hovered
                ToolTip.text: "Validar Ingressos"
                contentItem: VIcon { name: "camera"; color: Theme.onSurface }
                onClicked: ctrl.openScannerInfo()
            }
            bottomContent: Component {
                TabBar {
                    objectName: "salesTabs"
                    Material.background: Theme.surface
                    Material.foreground: Theme.onSurface
                    Material.accent: Theme.primary
                    currentIndex: views.currentIndex
                    onCurrentIndexChanged: views.currentIndex = currentIndex
                    VTabButton { objectName: "tab_overview"; width: implicitWidth; text: "Visão Geral" }
                    VTabButton { objectName: "tab_sales"; width: implicitWidth; text: "Vendas" }
                    VTabButton { objectName: "tab_participants"; width: implicitWidth; text: "Participantes" }
                }
            }
        }
        body: StackLayout {
            id: views
            currentIndex: 0

            TabColumn {
                Loading { visible: ctrl.loadingStatistics }
                Retry { visible: !ctrl.loadingStatistics && ctrl.statisticsFailed; retry: () => ctrl.fetchStatistics() }
                ColumnLayout {
                    visible: !ctrl.loadingStatistics && !ctrl.statisticsFailed
                    Layout.fillWidth: true
                    spacing: 16
                    Heading { text: "Resumo Geral" }
                    QzGrid {
                        objectName: "statCards"
                        Layout.fillWidth: true
                        breakpoints: [340, 900, 1200]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        Repeater {
                            model: ctrl.statCards
                            Rectangle {
                                id: statCard
                                required property var modelData
                                implicitHeight: statColumn.implicitHeight + 32
                                radius: 12
                                color: Theme.surfaceContainerLow
                                border.color: Theme.outlineVariant
                                ColumnLayout {
                                    id: statColumn
                                    x: 16
                                    y: 16
                                    width: parent.width - 32
                                    spacing: 4
                                    Rectangle {
                                        implicitWidth: 40
                                        implicitHeight: 40
                                        radius: 8
                                        color: Qt.alpha(page.accent(modelData.accent), 0.1)
                                        VIcon { anchors.centerIn: parent; name: statCard.modelData.icon; color: page.accent(statCard.modelData.accent) }
                                    }
                                    VText { text: statCard.modelData.value; font.bold: true; font.pixelSize: VType.px(24); color: Theme.onSurface }
                                    VText { Layout.fillWidth: true; text: statCard.modelData.title; color: Theme.onSurface }
                                    VText { Layout.fillWidth: true; text: statCard.modelData.subtitle; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                                }
                            }
                        }
                    }
                    Heading { text: "Tipos de Ingresso" }
                    Empty { visible: ctrl.ticketCards.length === 0; text: "Nenhum ingresso criado para este evento." }
                    Repeater {
                        model: ctrl.ticketCards
                        Rectangle {
                            id: ticketStats
                            required property var modelData
                            required property int index
                            objectName: "ticketStats_" + index
                            Layout.fillWidth: true
                            implicitHeight: typeColumn.implicitHeight + 32
                            radius: 12
                            color: Theme.surfaceContainerLow
                            border.color: Theme.outlineVariant
                            TapTarget { radius: parent.radius + 3; onActivated: ctrl.toggleTicket(ticketStats.modelData.title) }
                            ColumnLayout {
                                id: typeColumn
                                x: 16
                                y: 16
                                width: parent.width - 32
                                spacing: 8
                                RowLayout {
                                    VText { Layout.fillWidth: true; text: ticketStats.modelData.title; font.bold: true; color: Theme.onSurface }
                                    VIcon { name: ticketStats.modelData.expanded ? "chevronUp" : "chevronDown"; color: Theme.onSurfaceVariant }
                                }
                                RowLayout {
                                    VText { Layout.fillWidth: true; text: ticketStats.modelData.countText; color: Theme.onSurfaceVariant }
                                    VText { text: ticketStats.modelData.shareText; color: Theme.onSurface; font.bold: true }
                                }
                                Rectangle {
                                    Layout.fillWidth: true
                                    implicitHeight: 8
                                    radius: 4
                                    color: Theme.surfaceContainerHighest
                                    Rectangle {
                                        width: parent.width * ticketStats.modelData.progress
                                        height: parent.height
                                        radius: 4
                                        color: ticketStats.modelData.high ? Theme.error : Theme.primary
                                    }
                                }
                                Rectangle {
                                    objectName: "salesClosed"
                                    visible: ticketStats.modelData.closed
                                    Layout.fillWidth: true
                                    implicitHeight: closedRow.implicitHeight + 16
                                    radius: 8
                                    color: Qt.alpha(Theme.warning, 0.12)
                                    RowLayout {
                                        id: closedRow
                                        x: 8
                                        y: 8
                                        width: parent.width - 16
                                        VIcon { name: "alertTriangle"; color: Theme.warning }
                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            VText { text: "Período de vendas encerrado"; font.bold: true; color: Theme.onSurface }
                                            VText { Layout.fillWidth: true; text: ticketStats.modelData.closedText; color: Theme.onSurfaceVariant }
                                        }
                                    }
                                }
                                Repeater {
                                    model: ticketStats.modelData.rows
                                    RowLayout {
                                        id: ticketRow
                                        required property var modelData
                                        Layout.fillWidth: true
                                        VText { Layout.fillWidth: true; text: ticketRow.modelData.label; color: Theme.onSurfaceVariant }
                                        VText { text: ticketRow.modelData.value; color: Theme.onSurface }
                                    }
                                }
                            }
                        }
                    }
                    Heading { visible: ctrl.paymentCards.length > 0; text: "Métodos de Pagamento" }
                    Repeater {
                        model: ctrl.paymentCards
                        Rectangle {
                            id: paymentCard
                            required property var modelData
                            Layout.fillWidth: true
                            implicitHeight: methodRow.implicitHeight + 24
                            radius: 12
                            color: Theme.surfaceContainerLow
                            border.color: Theme.outlineVariant
                            RowLayout {
                                id: methodRow
                                x: 12
                                y: 12
                                width: parent.width - 24
                                spacing: 12
                                Rectangle {
                                    implicitWidth: 40
                                    implicitHeight: 40
                                    radius: 8
                                    color: Qt.alpha(Theme.primary, 0.1)
                                    VIcon { anchors.centerIn: parent; name: paymentCard.modelData.icon; color: Theme.primary }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    VText { Layout.fillWidth: true; text: paymentCard.modelData.label; font.bold: true; color: Theme.onSurface }
                                    VText { Layout.fillWidth: true; text: paymentCard.modelData.countText; color: Theme.onSurfaceVariant }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: false
                                    VText { Layout.alignment: Qt.AlignRight; text: paymentCard.modelData.amountText; font.bold: true; color: Theme.primary }
                                    VText { Layout.alignment: Qt.AlignRight; text: paymentCard.modelData.shareText; color: Theme.onSurfaceVariant }
                                }
                            }
                        }
                    }
                }
            }

            TabColumn {
                Loading { visible: ctrl.loadingSales }
                Retry { visible: !ctrl.loadingSales && ctrl.salesFailed; retry: () => ctrl.fetchTicketDetails() }
                ColumnLayout {
                    visible: !ctrl.loadingSales && !ctrl.salesFailed
                    Layout.fillWidth: true
                    spacing: 12
                    Heading { text: "Histórico de Vendas" }
                    VDropdown {
                        objectName: "paymentFilter"
                        Layout.fillWidth: true
                        labelText: "Filtrar por método de pagamento"
                        items: ctrl.filterItems
                        value: ctrl.selectedPaymentMethod
                        onChanged: (v) => ctrl.selectedPaymentMethod = v
                    }
                    Empty { objectName: "noSales"; visible: ctrl.saleCards.length === 0; text: "Nenhuma venda registrada ainda." }
                    Repeater {
                        model: ctrl.saleCards
                        StateCard {
                            id: saleCard
                            required property var modelData
                            required property int index
                            objectName: "saleCard_" + index
                            paid: modelData.paid
                            VIcon { name: saleCard.modelData.paid ? "checkmark" : "clock"; color: page.stateColor(saleCard.modelData.paid) }
                            ColumnLayout {
                                Layout.fillWidth: true
                                VText { Layout.fillWidth: true; text: saleCard.modelData.title; font.bold: true; color: Theme.onSurface }
                                VText { Layout.fillWidth: true; text: saleCard.modelData.buyer; color: Theme.onSurface; maxLines: 1 }
                                VText { Layout.fillWidth: true; text: saleCard.modelData.boughtAt; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                                VText { Layout.fillWidth: true; text: saleCard.modelData.method; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                            }
                            ColumnLayout {
                                Layout.fillWidth: false
                                VText { Layout.alignment: Qt.AlignRight; text: saleCard.modelData.amount; font.bold: true; color: Theme.primary }
                                VText { Layout.alignment: Qt.AlignRight; text: saleCard.modelData.statusText; color: page.stateColor(saleCard.modelData.paid) }
                                VText { Layout.alignment: Qt.AlignRight; visible: saleCard.modelData.validated; text: "Validado"; color: page.validatedColor }
                            }
                            tappable: true
                            onTapped: ctrl.openSale(index)
                        }
                    }
                }
            }

            TabColumn {
                Loading { visible: ctrl.loadingParticipants }
                Retry { visible: !ctrl.loadingParticipants && ctrl.participantsFailed; retry: () => ctrl.fetchTicketDetailIndividuals() }
                ColumnLayout {
                    visible: !ctrl.loadingParticipants && !ctrl.participantsFailed
                    Layout.fillWidth: true
                    spacing: 12
                    Heading { text: "Lista de Participantes" }
                    Empty { objectName: "noParticipants"; visible: ctrl.participantCards.length === 0; text: "Nenhum participante registrado ainda." }
                    Repeater {
                        model: ctrl.participantCards
                        StateCard {
                            id: participantCard
                            required property var modelData
                            required property int index
                            objectName: "participantCard_" + index
                            paid: modelData.paid
                            Rectangle {
                                implicitWidth: 40
                                implicitHeight: 40
                                radius: 20
                                color: Qt.alpha(page.stateColor(modelData.paid), 0.15)
                                VIcon { anchors.centerIn: parent; name: participantCard.modelData.paid ? "checkmark" : "clock"; color: page.stateColor(participantCard.modelData.paid) }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                VText { Layout.fillWidth: true; text: participantCard.modelData.name; font.bold: true; color: Theme.onSurface; maxLines: 1 }
                                VText { Layout.fillWidth: true; text: participantCard.modelData.email; color: Theme.onSurfaceVariant; maxLines: 1 }
                                VText { Layout.fillWidth: true; text: participantCard.modelData.ticketText; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                                VText { Layout.fillWidth: true; text: participantCard.modelData.boughtAt; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                            }
                            ColumnLayout {
                                Layout.fillWidth: false
                                VText { Layout.alignment: Qt.AlignRight; text: participantCard.modelData.amount; font.bold: true; color: Theme.primary }
                                Chip { Layout.alignment: Qt.AlignRight; text: participantCard.modelData.statusText; tone: page.stateColor(participantCard.modelData.paid) }
                                Chip { Layout.alignment: Qt.AlignRight; visible: participantCard.modelData.validated; text: "Validado"; tone: page.validatedColor }
                            }
                        }
                    }
                }
            }
        }
    }
}
