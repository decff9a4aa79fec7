import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Inputs
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Event
import Velmar.Theme

// The editor of one event in six tabs; "Salvar" sends it all at once.
Item {
    id: page
    objectName: "eventDetailDashboardPage"
    required property var record

    EventDetailDashboardPageController {
        id: ctrl
        record: page.record
    }
    Component.onCompleted: {
        ctrl.initState()
        phoneField.setPhone(ctrl.initialPhone)
        phoneReady = true
    }
    // Reports of the phone field count once it holds the stored number.
    property bool phoneReady: false

    EventDateTimePicker {
        id: chooser
        minimumDate: which === "end" ? ctrl.endFirstDate : ctrl.startFirstDate
        maximumDate: ctrl.lastDate
        onChosen: (which, day, hour, minute) => ctrl.pick(which, day, hour, minute)
    }
    Component { id: addressSheet; AddAddressLocalPage {} }

    component Heading: VText {
        Layout.fillWidth: true
        font.pixelSize: VType.px(18)
        font.bold: true
        color: Theme.onSurface
    }
    component Line: VText {
        Layout.fillWidth: true
        color: Theme.onSurfaceVariant
    }
    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.outlineVariant
    }
    // A scrolling column of one tab.
    // The view's padding, not the column's place, makes the room: the view counts its padding in
    // what it scrolls, so the last row clears the "Salvar" bar.
    component TabColumn: VScrollView {
        default property alias content: column.data
        padding: 16
        ColumnLayout {
            id: column
            x: 8
            width: parent.width - 16
            spacing: 16
        }
    }
    component ResolveButton: VButton {
        label: "Resolver"
        onClicked: ctrl.resolveAccount()
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Detalhes do evento"
            bottomContent: Component {
                TabBar {
                    id: tabs
                    objectName: "editorTabs"
                    Material.background: Theme.surface
                    Material.foreground: Theme.onSurface
                    Material.accent: Theme.primary
                    currentIndex: views.currentIndex
                    onCurrentIndexChanged: views.currentIndex = currentIndex
                    // Wider than a narrow window it scrolls; sized, it shows the current tab whole (the
                    // style's list otherwise opens scrolled past the first one).
                    readonly property real tabsWidth: (contentItem as ListView)?.contentWidth ?? 0
                    onWidthChanged: Qt.callLater(showCurrent) // qmllint disable type
                    onTabsWidthChanged: Qt.callLater(showCurrent) // qmllint disable type
                    function showCurrent() {
                        const view = contentItem as ListView
                        const tab = itemAt(currentIndex)
                        if (!view || !tab) return
                        if (tab.x < view.contentX) view.contentX = tab.x
                        else if (tab.x + tab.width > view.contentX + view.width) view.contentX = tab.x + tab.width - view.width
                    }
                    Repeater {
                        model: ["Detalhes", "Local", "Inscrições", "Informações extras", "Financeiro", "Divulgação"]
                        VTabButton {
                            required property string modelData
                            width: implicitWidth
                            objectName: "tab_" + modelData
                            text: modelData
                        }
                    }
                }
            }
        }
        body: StackLayout {
            id: views
            currentIndex: 0

            // Detalhes
            TabColumn {
                VTextField {
                    objectName: "eventTitleField"
                    Layout.fillWidth: true
                    labelText: "Título do Evento"
                    text: ctrl.title
                    onChanged: (t) => ctrl.title = t
                }
                VTextField {
                    Layout.fillWidth: true
                    labelText: "Descrição"
                    minLines: 3
                    maxLines: 5
                    text: ctrl.description
                    onChanged: (t) => ctrl.description = t
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    VTextField {
                        objectName: "eventStartField"
                        Layout.fillWidth: true
                        labelText: "Data e Hora de Início"
                        readOnly: true
                        text: ctrl.startText
                        onTap: chooser.choose("start", ctrl.pickerStart("start"))
                    }
                    VTextField {
                        objectName: "eventEndField"
                        Layout.fillWidth: true
                        labelText: "Data e Hora de Fim"
                        readOnly: true
                        text: ctrl.endText
                        onTap: chooser.choose("end", ctrl.pickerStart("end"))
                    }
                }
                SelectImageWidget {
                    id: coverPicker
                    Layout.fillWidth: true
                    type: "events"
                    typeProfile: "church"
                    title: "Capa do Evento"
                    subtitle: "Proporção sugerida: 16x9"
                    aspectRatio: 16 / 9
                    borderRadius: 16
                    initialUrl: ctrl.cover
                }
                Connections {
                    target: coverPicker.controller
                    function onDelivered(url) { ctrl.cover = url || "" }
                }
                SwitchRow {
                    objectName: "publishSwitch"
                    Layout.fillWidth: true
                    title: "Publicar evento?"
                    line: "Se desmarcado, o evento será salvo como rascunho."
                    checked: ctrl.publish
                    onToggled: (on) => ctrl.publish = on
                }
            }

            // Local
            TabColumn {
                VText { text: "Tipo de Evento"; font.bold: true; color: Theme.onSurface }
                VDropdown {
                    objectName: "eventTypeDropdown"
                    Layout.fillWidth: true
                    items: [{ label: "Presencial", value: "inPerson" }, { label: "Online", value: "online" },
                            { label: "Híbrido", value: "hibrid" }]
                    value: ctrl.eventType
                    onChanged: (v) => ctrl.eventType = v
                }
                VTextField {
                    visible: ctrl.eventType !== "inPerson"
                    Layout.fillWidth: true
                    labelText: "URL do Evento Online"
                    text: ctrl.onlineEventUrl
                    onChanged: (t) => ctrl.onlineEventUrl = t
                }
                Rectangle {
                    objectName: "eventAddressCard"
                    visible: ctrl.eventType !== "online"
                    Layout.fillWidth: true
                    implicitHeight: addressColumn.implicitHeight + 24
                    radius: 12
                    color: Theme.surfaceContainerHigh
                    Column {
                        id: addressColumn
                        x: 16
                        y: 12
                        width: parent.width - 32
                        spacing: 4
                        VText { text: "Endereço do evento"; color: Theme.onSurfaceVariant }
                        VText { width: parent.width; text: ctrl.addressText; font.bold: true; color: Theme.onSurface }
                    }
                    function choose() { VModal.openBottomSheet(addressSheet, {}, (result) => { if (result) ctrl.chooseAddress(result) }) }
                    TapTarget { radius: parent.radius + 3; onActivated: parent.choose() }
                }
            }

            // Inscrições
            TabColumn {
                VText { text: "Tipo de Inscrição"; font.bold: true; color: Theme.onSurface }
                VDropdown {
                    objectName: "registrationTypeDropdown"
                    Layout.fillWidth: true
                    enabled: ctrl.accountState === "ready"
                    items: [{ label: "Ingresso", value: "ticket" }, { label: "Sem Inscrição", value: "none" },
                            { label: "Inscrição Externa", value: "external" }]
                    value: ctrl.registrationType
                    onChanged: (v) => ctrl.registrationType = v
                }
                Rectangle {
                    objectName: "accountWarning"
                    visible: ctrl.accountState !== "ready"
                    Layout.fillWidth: true
                    implicitHeight: warning.implicitHeight + 24
                    radius: 12
                    color: Theme.errorContainer
                    RowLayout {
                        id: warning
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 12
                        VIcon { name: "alertTriangle"; color: Theme.onErrorContainer; size: 24 }
                        ColumnLayout {
                            Layout.fillWidth: true
                            VText { text: ctrl.accountNotice.title; font.bold: true; color: Theme.onErrorContainer }
                            VText { Layout.fillWidth: true; text: ctrl.accountNotice.text; color: Theme.onErrorContainer }
                        }
                        ResolveButton { objectName: "resolveButton" }
                    }
                }
                VTextField {
                    visible: ctrl.registrationType === "external"
                    Layout.fillWidth: true
                    labelText: "URL de Inscrição Externa"
                    text: ctrl.externalRegistrationUrl
                    onChanged: (t) => ctrl.externalRegistrationUrl = t
                }
                ColumnLayout {
                    objectName: "ticketSection"
                    visible: ctrl.registrationType === "ticket"
                    Layout.fillWidth: true
                    spacing: 16
                    Divider {}
                    SwitchRow {
                        Layout.fillWidth: true
                        title: "Mostrar lista de inscritos?"
                        line: "A lista de participantes será visível para outros participantes."
                        checked: ctrl.showSubscribers
                        onToggled: (on) => ctrl.showSubscribers = on
                    }
                    Divider {}
                    SwitchRow {
                        Layout.fillWidth: true
                        title: "Permitir que convidados resgatem ingressos?"
                        line: "O comprador pode atribuir os ingressos a outras pessoas."
                        checked: ctrl.guestAssignedTickets
                        onToggled: (on) => ctrl.guestAssignedTickets = on
                    }
                    Divider {}
                    SwitchRow {
                        Layout.fillWidth: true
                        title: "Pausar inscrições?"
                        line: "Se marcado, as inscrições para o evento serão pausadas."
                        checked: ctrl.pausedEvent
                        onToggled: (on) => ctrl.pausedEvent = on
                    }
                    Divider {}
                    VText {
                        Layout.fillWidth: true
                        text: "Defina por quanto tempo o ingresso ficará reservado no carrinho do usuário antes de ser liberado novamente."
                        font.bold: true
                        color: Theme.onSurface
                    }
                    VTextField {
                        Layout.fillWidth: true
                        labelText: "Tempo de reserva (em minutos)"
                        helperText: "Máximo de 120 minutos"
                        maxLength: 3
                        counterText: ""
                        inputMethodHints: Qt.ImhDigitsOnly
                        editFilter: (previous, typed, cursor) => ({ text: typed.replace(/[^0-9]/g, ""), cursor: cursor, refused: false })
                        text: ctrl.reservationTime
                        onChanged: (t) => ctrl.reservationTime = t
                    }
                    Divider {}
                    RowLayout {
                        Layout.fillWidth: true
                        VText { Layout.fillWidth: true; text: "Tipos de Ingressos"; font.bold: true; color: Theme.onSurface }
                        VButton {
                            objectName: "addTicketButton"
                            label: "Adicionar"
                            leadingIcon: "EvaIcons.plus"
                            enabled: !ctrl.eventFinished
                            onClicked: ctrl.addTicket()
                        }
                    }
                    VBusyIndicator { visible: ctrl.loadingTickets; running: visible; Layout.alignment: Qt.AlignHCenter }
                    VText {
                        objectName: "noTickets"
                        visible: !ctrl.loadingTickets && ctrl.ticketCards.length === 0
                        text: "Nenhum ingresso criado para este evento."
                        color: Theme.onSurfaceVariant
                    }
                    Repeater {
                        model: ctrl.loadingTickets ? [] : ctrl.ticketCards
                        Rectangle {
                            id: ticketCard
                            required property var modelData
                            required property int index
                            objectName: "ticketCard_" + index
                            Layout.fillWidth: true
                            implicitHeight: cardColumn.implicitHeight + 24
                            radius: 16
                            // The accent is the card's own colour showing down its left side, so it
                            // follows the rounded corners as a left border does.
                            color: Theme.primary
                            Rectangle {
                                anchors.fill: parent
                                anchors.leftMargin: 6
                                radius: parent.radius
                                color: Theme.surfaceContainerHigh
                            }
                            ColumnLayout {
                                id: cardColumn
                                x: 20
                                y: 12
                                width: parent.width - 36
                                RowLayout {
                                    VText { Layout.fillWidth: true; text: ticketCard.modelData.title; font.bold: true; color: Theme.onSurface; maxLines: 1 }
                                    VText { text: ticketCard.modelData.capacityText; color: Theme.onSurface }
                                }
                                RowLayout {
                                    VText { Layout.fillWidth: true; text: ticketCard.modelData.priceText; color: Theme.onSurfaceVariant }
                                    VText { text: ticketCard.modelData.untilText; color: Theme.onSurfaceVariant }
                                }
                            }
                            TapTarget { enabled: !ctrl.eventFinished; radius: parent.radius + 3; onActivated: ctrl.openTicket(ticketCard.index) }
                        }
                    }
                }
            }

            // Informações extras
            TabColumn {
                VTextField {
                    Layout.fillWidth: true
                    labelText: "Detalhes do Organizador (Opcional)"
                    minLines: 3
                    maxLines: 6
                    text: ctrl.organizerDetail
                    onChanged: (t) => ctrl.organizerDetail = t
                }
                VTextField {
                    objectName: "organizerEmailField"
                    Layout.fillWidth: true
                    labelText: "E-mail do Organizador"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    text: ctrl.organizerEmail
                    onChanged: (t) => ctrl.organizerEmail = t
                }
                VText { text: "Telefone do organizador"; font.bold: true; color: Theme.onSurface }
                VPhoneField {
                    id: phoneField
                    objectName: "organizerPhoneField"
                    Layout.fillWidth: true
                    hintText: "(00) 0000 0000"
                    errorText: page.phoneReady && !valid ? "Telefone inválido" : ""
                    onPhoneChanged: (international, valid) => {
                        if (page.phoneReady)
                            ctrl.reportPhone(international, valid, phoneField.text, phoneField.callingCode)
                    }
                }
            }

            // Financeiro
            Item {
                VScrollView {
                    anchors.fill: parent
                    visible: ctrl.registrationType === "ticket" && ctrl.accountState === "ready"
                    ColumnLayout {
                        objectName: "paymentMethods"
                        x: 24
                        y: 16
                        width: parent.width - 48
                        spacing: 12
                        Heading { text: "Formas de pagamento" }
                        Line { text: "Defina quais são as formas de pagamento aceitas para os ingressos deste evento." }
                        SwitchRow { Layout.fillWidth: true; title: "Cartão de crédito"; checked: ctrl.acceptsCreditCard; onToggled: (on) => ctrl.acceptsCreditCard = on }
                        SwitchRow { Layout.fillWidth: true; title: "Pix"; checked: ctrl.acceptsPix; onToggled: (on) => ctrl.acceptsPix = on }
                        SwitchRow { Layout.fillWidth: true; title: "Boleto"; checked: ctrl.acceptsBoleto; onToggled: (on) => ctrl.acceptsBoleto = on }
                        Divider {}
                        Heading { text: "Gestão de Ingressos" }
                        Line { text: "Acompanhe vendas, relatórios e gerencie os ingressos do evento." }
                        Rectangle {
                            visible: !ctrl.saved
                            Layout.fillWidth: true
                            implicitHeight: unsaved.implicitHeight + 24
                            radius: 12
                            color: "transparent"
                            border.color: Theme.outlineVariant
                            RowLayout {
                                id: unsaved
                                x: 12
                                y: 12
                                width: parent.width - 24
                                spacing: 12
                                VIcon { name: "info"; color: Theme.primary; size: 24 }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    VText { Layout.fillWidth: true; text: "Salve o evento primeiro"; font.bold: true; color: Theme.onSurface }
                                    Line { Layout.fillWidth: true; text: "Para acessar a gestão de ingressos, salve o evento primeiro." }
                                }
                            }
                        }
                        GridLayout {
                            visible: ctrl.saved
                            Layout.fillWidth: true
                            columns: 2
                            rowSpacing: 12
                            columnSpacing: 12
                            Repeater {
                                model: [{ icon: "barChart", title: "Dashboard de Vendas", line: "Relatórios e métricas" },
                                        { icon: "people", title: "Participantes", line: "Lista de inscritos" },
                                        { icon: "fileText", title: "Relatórios", line: "Relatórios detalhados" },
                                        { icon: "settings", title: "Configurações", line: "Configurar ingressos" }]
                                Rectangle {
                                    id: managementCard
                                    required property var modelData
                                    required property int index
                                    objectName: "managementCard_" + index
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    implicitHeight: manage.implicitHeight + 24
                                    radius: 12
                                    color: Theme.surfaceContainerLow
                                    border.color: Theme.outlineVariant
                                    ColumnLayout {
                                        id: manage
                                        x: 12
                                        y: 12
                                        width: parent.width - 24
                                        VIcon { name: managementCard.modelData.icon; color: Theme.primary; size: 28 }
                                        VText { text: managementCard.modelData.title; font.bold: true; color: Theme.onSurface }
                                        Line { text: managementCard.modelData.line }
                                    }
                                    TapTarget { radius: parent.radius + 3; onActivated: ctrl.openTicketDashboard() }
                                }
                            }
                        }
                    }
                }
                ColumnLayout {
                    objectName: "paymentsNeedTicket"
                    visible: ctrl.registrationType !== "ticket"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, 480)
                    spacing: 8
                    VIcon { Layout.alignment: Qt.AlignHCenter; name: "fileText"; color: Theme.primary; size: 40 }
                    Heading { textAlign: Text.AlignHCenter; text: "Formas de Pagamento" }
                    Line { textAlign: Text.AlignHCenter; text: "As formas de pagamento só estão disponíveis para eventos com Inscrição do tipo \"Ingresso\"." }
                }
                ColumnLayout {
                    objectName: "paymentsBlocked"
                    visible: ctrl.registrationType === "ticket" && ctrl.accountState !== "ready"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, 480)
                    spacing: 8
                    VIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: ctrl.accountState === "refused" ? "slash" : "personOutline"
                        color: Theme.error
                        size: 56
                    }
                    Heading { textAlign: Text.AlignHCenter; color: Theme.error; text: ctrl.accountNotice.financialTitle }
                    Line { textAlign: Text.AlignHCenter; text: ctrl.accountNotice.financialText }
                    ResolveButton {
                        Layout.alignment: Qt.AlignHCenter
                        leadingIcon: ctrl.accountState === "refused" ? "headphones" : "settings"
                    }
                }
            }

            // Divulgação
            TabColumn {
                ColumnLayout {
                    objectName: "draftNotice"
                    visible: !ctrl.promoted
                    Layout.fillWidth: true
                    Heading { textAlign: Text.AlignHCenter; text: "Evento em rascunho" }
                    Line { textAlign: Text.AlignHCenter; text: "Salve e publique o evento para visualizar as opções de divulgação." }
                }
                ColumnLayout {
                    objectName: "promotion"
                    visible: ctrl.promoted
                    Layout.fillWidth: true
                    spacing: 16
                    Heading { textAlign: Text.AlignHCenter; text: "Compartilhe o evento" }
                    Line { textAlign: Text.AlignHCenter; text: "Use o código QR ou o link abaixo para convidar pessoas para o seu evento." }
                    Line {
                        objectName: "noPublicAddress"
                        visible: ctrl.promotionLink === ""
                        textAlign: Text.AlignHCenter
                        text: "A igreja ainda não tem um endereço público; o link do evento fica disponível quando ele for cadastrado."
                    }
                    Rectangle {
                        visible: ctrl.promotionLink !== ""
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 232
                        implicitHeight: 232
                        radius: 16
                        color: "white"
                        border.color: Theme.outlineVariant
                        QrCode {
                            objectName: "promotionQr"
                            anchors.centerIn: parent
                            width: 200
                            height: 200
                            text: ctrl.promotionLink
                            roundModules: true
                            roundEyes: true
                        }
                    }
                    Rectangle {
                        visible: ctrl.promotionLink !== ""
                        Layout.fillWidth: true
                        implicitHeight: shareRow.implicitHeight + 24
                        radius: 12
                        color: Theme.surfaceContainerHigh
                        RowLayout {
                            id: shareRow
                            x: 16
                            y: 12
                            width: parent.width - 32
                            ColumnLayout {
                                Layout.fillWidth: true
                                VText { text: "Compartilhar evento"; font.bold: true; color: Theme.onSurface }
                                VText { objectName: "promotionLink"; Layout.fillWidth: true; text: ctrl.promotionLink; color: Theme.onSurfaceVariant; maxLines: 1 }
                            }
                            VToolButton {
                                objectName: "shareButton"
                                contentItem: VIcon { name: "share"; color: Theme.primary }
                                onClicked: ctrl.shareEvent()
                            }
                            VToolButton {
                                objectName: "copyButton"
                                contentItem: VIcon { name: "copy"; color: Theme.primary }
                                onClicked: ctrl.copyLink()
                            }
                        }
                    }
                }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 12
            VButton {
                objectName: "saveEventButton"
                width: parent.width
                label: "Salvar"
                onClicked: ctrl.handleSave()
            }
        }
    }
}
