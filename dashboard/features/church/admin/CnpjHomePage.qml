import QtQuick
import QtQuick.Controls
import Velmar.Dashboard.Church.Admin
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme

// "/igreja/:churchId/cnpj": the company card of the open church; a tap copies a value.
VScaffold {
    id: page
    objectName: "cnpjHomePage"

    CnpjHomePageState {
        id: ctl
        onCertificateReady: (link) => VModal.openModalPage(documentSheet, { address: link, controller: ctl })
    }
    ModuleHomeShellState { id: shell }
    Component.onCompleted: ctl.callApi()

    Component { id: documentSheet; CnpjDocumentSheet {} }

    appBar: VAppBar {
        title: "Cartão CNPJ"
        VButton {
            objectName: "viewPdf"
            visible: ctl.loaded
            primary: false
            leadingIcon: "fileTextOutline"
            label: "Visualizar PDF"
            onClicked: ctl.viewPdf()
        }
    }
    header: ChurchHeaderSlot {
        active: shell.showsHeader(KitState.windowWidth, shell.embedded)
    }

    component CopyRow: Rectangle {
        id: rowItem
        required property var modelData
        required property int index
        width: parent ? parent.width : 0
        height: texts.implicitHeight + 16
        radius: 8
        color: tap.pressed || hover.hovered ? Theme.surfaceContainerHigh : "transparent"
        Column {
            id: texts
            x: 8; y: 8
            width: rowItem.width - 16
            spacing: 2
            VText { width: parent.width; text: rowItem.modelData.label; color: Theme.onSurfaceVariant }
            VText { width: parent.width; maxLines: 40; text: rowItem.modelData.value; font.bold: true }
        }
        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        TapTarget { id: tap; radius: 4; onActivated: ctl.copyRow(rowItem.index) }
    }

    body: Item {
        CardLoadingPage {
            objectName: "cnpjLoading"
            anchors.fill: parent
            anchors.margins: 20
            visible: !ctl.loaded
            theme: 3
        }
        VScrollView {
            id: scroll
            anchors.fill: parent
            padding: 0
            visible: ctl.loaded
            Item {
                width: parent.width
                height: column.implicitHeight + 48
                Column {
                    id: column
                    y: 24
                    width: Math.min(720, scroll.width - 48)
                    x: (parent.width - width) / 2
                    spacing: 8
                    VText { text: "Cartão CNPJ"; font.bold: true; font.pixelSize: VType.px(24) }
                    VText { objectName: "updatedText"; text: ctl.updatedText; color: Theme.onSurfaceVariant }
                    Rectangle {
                        width: parent.width
                        height: hint.implicitHeight + 24
                        radius: 16
                        color: Theme.primaryContainer
                        Row {
                            id: hint
                            x: 12; y: 12
                            width: parent.width - 24
                            spacing: 12
                            VIcon { name: "EvaIcons.copyOutline"; size: 28; color: Theme.onPrimaryContainer; anchors.verticalCenter: parent.verticalCenter }
                            Column {
                                width: parent.width - 40
                                VText { text: "Clique para copiar!"; font.bold: true; color: Theme.onPrimaryContainer }
                                VText { width: parent.width; maxLines: 3; text: "Copie qualquer dado da lista, tocando ou clicando em um campo."; color: Theme.onPrimaryContainer }
                            }
                        }
                    }
                    Item { width: 1; height: 8 }
                    VText { text: "Dados gerais"; font.bold: true; font.pixelSize: VType.px(18) }
                    Repeater {
                        model: ctl.rows
                        delegate: Loader {
                            id: general
                            required property var modelData
                            required property int index
                            width: column.width
                            active: modelData.section === "general"
                            visible: active
                            sourceComponent: CopyRow { modelData: general.modelData; index: general.index }
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                    VText { text: "Atividades econômicas (CNAE)"; font.bold: true; font.pixelSize: VType.px(18) }
                    Repeater {
                        model: ctl.rows
                        delegate: Loader {
                            id: activity
                            required property var modelData
                            required property int index
                            width: column.width
                            active: modelData.section === "cnae"
                            visible: active
                            sourceComponent: CopyRow { modelData: activity.modelData; index: activity.index }
                        }
                    }
                }
            }
        }
    }
}
