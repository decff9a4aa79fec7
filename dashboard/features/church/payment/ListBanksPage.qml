import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Church.Payment
import Velmar.Theme

// "/auth/church/bank-account/list-banks": picks a bank; closes with {"number", "name"} or, typed
// by hand, {"number"}.
VScaffold {
    id: page
    readonly property alias controller: ctl
    ListBanksPageController { id: ctl }
    Component.onCompleted: ctl.callApi()

    appBar: VAppBar { backgroundColor: "transparent" }
    body: Item {
        VBusyIndicator { anchors.centerIn: parent; visible: ctl.loading; running: visible }
        ColumnLayout {
            objectName: "bankList"
            visible: !ctl.loading && !ctl.failed
            anchors.fill: parent
            anchors.margins: 24
            spacing: 12
            VText { text: "Selecione o banco"; font.pixelSize: VType.px(26); font.bold: true }
            VTextField {
                objectName: "bankSearch"
                Layout.fillWidth: true
                hintText: "Buscar instituição"
                text: ctl.search
                onChanged: (t) => ctl.search = t
                suffixIcon: Component {
                    ToolButton {
                        flat: true
                        contentItem: VIcon { name: ctl.search !== "" ? "EvaIcons.trash2Outline" : "EvaIcons.searchOutline"; color: Theme.onSurfaceVariant }
                        onClicked: ctl.search = ""
                    }
                }
            }
            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: ctl.banks
                delegate: ItemDelegate {
                    id: bankEntry
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    objectName: "bank " + modelData.number
                    // A row delegate takes no keyboard by default: the bank is chosen by Tab and Enter too.
                    focusPolicy: Qt.StrongFocus
                    contentItem: Row {
                        spacing: 12
                        VText { text: bankEntry.modelData.number; color: Theme.onSurfaceVariant }
                        VText { width: parent.width - 60; text: bankEntry.modelData.name; font.bold: true; maxLines: 2 }
                    }
                    onClicked: Router.popWithResult(ctl.pick(bankEntry.index))
                }
            }
        }
        Column {
            objectName: "manualBank"
            visible: !ctl.loading && ctl.failed
            width: Math.min(parent.width - 48, 600)
            x: (parent.width - width) / 2
            y: 24
            spacing: 16
            VText { width: parent.width; maxLines: 3; text: "Houve um erro ao buscar a lista de bancos"; font.pixelSize: VType.px(22); font.bold: true }
            VText { width: parent.width; maxLines: 4; text: "Você pode adicionar o código do banco manualmente ou tentar novamente mais tarde." }
            VTextField {
                objectName: "manualBankField"
                width: parent.width
                hintText: "Digite o código do banco"
                inputMethodHints: Qt.ImhDigitsOnly
                mask: "###"
                maxLength: 3
                text: ctl.manualNumber
                onChanged: (t) => ctl.manualNumber = t
            }
            VButton { width: parent.width; label: "Continuar"; onClicked: Router.popWithResult(ctl.manualAnswer()) }
        }
    }
}
