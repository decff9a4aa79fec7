import QtQuick
import QtQuick.Controls
import Velmar.Dashboard.Church.Admin
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Shell
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme

// "/igreja/:churchId/cadastral-situation": the standing of the open church's accounts and,
// for a CNPJ, at the revenue service.
VScaffold {
    id: page
    objectName: "cadastralSituationPage"

    CadastralSituationPageState {
        id: ctl
        onCertificateReady: (link) => VModal.openModalPage(documentSheet, { address: link, controller: ctl })
    }
    ModuleHomeShellState { id: shell }
    readonly property bool showsHeader: shell.showsHeader(KitState.windowWidth, shell.embedded)
    Component.onCompleted: ctl.callApi()

    Component { id: documentSheet; CnpjDocumentSheet {} }

    appBar: VAppBar {
        title: "Situação Cadastral"
        ToolButton {
            objectName: "helpButton"
            visible: !page.showsHeader
            contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 22 }
            onClicked: Router.push("/suporte/home")
        }
    }
    header: ChurchHeaderSlot {
        active: page.showsHeader
    }

    component StatusBox: Rectangle {
        id: box
        property string title
        property string updated
        default property alias content: inner.data
        width: parent ? parent.width : 0
        height: inner.implicitHeight + 32
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: Theme.outlineVariant
        Column {
            id: inner
            x: 16; y: 16
            width: box.width - 32
            spacing: 4
            VText { width: parent.width; text: box.title; font.bold: true; font.pixelSize: VType.px(18) }
            VText { width: parent.width; text: box.updated; color: Theme.onSurfaceVariant }
            Item { width: 1; height: 4 }
        }
    }
    component Caption: VText { width: parent ? parent.width : 0; color: Theme.onSurfaceVariant }
    component Value: VText { width: parent ? parent.width : 0; maxLines: 4; font.bold: true }

    body: Item {
        CardLoadingPage {
            objectName: "situationLoading"
            anchors.fill: parent
            anchors.margins: 20
            visible: ctl.loading
            theme: 3
        }
        VScrollView {
            id: scroll
            anchors.fill: parent
            padding: 0
            visible: !ctl.loading
            Item {
                width: parent.width
                height: column.implicitHeight + 48
                Column {
                    id: column
                    y: 24
                    width: Math.min(720, scroll.width - 48)
                    x: (parent.width - width) / 2
                    spacing: 16
                    Column {
                        width: parent.width
                        spacing: 4
                        VText { text: "Situação Cadastral"; font.bold: true; font.pixelSize: VType.px(24) }
                        VText { width: parent.width; maxLines: 2; text: "Confira a situação da sua conta em nossos sistema."; color: Theme.onSurfaceVariant }
                    }
                    StatusBox {
                        objectName: "paymentBox"
                        title: "Status de Pagamento"
                        updated: ctl.churchUpdatedText
                        Value { objectName: "paymentStatus"; text: ctl.paymentStatus }
                        Item { width: 1; height: 4 }
                        Caption { text: "Razão do Status de Pagamento" }
                        Value { objectName: "paymentReason"; text: ctl.paymentReason }
                    }
                    StatusBox {
                        objectName: "accountBox"
                        title: "Status da Conta"
                        updated: ctl.churchUpdatedText
                        Value { objectName: "accountStatus"; text: ctl.accountStatus }
                    }
                    StatusBox {
                        objectName: "registryBox"
                        visible: ctl.hasCnpj
                        title: "Status na Receita Federal"
                        updated: ctl.registryUpdatedText
                        Caption { text: "Situação Cadastral" }
                        Value { objectName: "registrySituation"; text: ctl.registrySituation }
                        Item { width: 1; height: 4 }
                        Caption { text: "Nome Empresarial" }
                        Value { objectName: "corporateName"; text: ctl.corporateName }
                        Item { width: 1; height: 8 }
                        Rectangle {
                            objectName: "certificateCard"
                            width: parent.width
                            height: 56
                            radius: 12
                            color: certTap.pressed || certHover.hovered ? Theme.surfaceContainerHigh : Theme.surfaceContainer
                            Row {
                                x: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 12
                                VIcon { name: "EvaIcons.fileTextOutline"; size: 24; anchors.verticalCenter: parent.verticalCenter }
                                VText { text: "Comprovante RFB (CNPJ)"; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                            }
                            HoverHandler { id: certHover; cursorShape: Qt.PointingHandCursor }
                            TapTarget { id: certTap; radius: parent.radius + 3; onActivated: ctl.viewPdf() }
                        }
                    }
                }
            }
        }
    }
}
