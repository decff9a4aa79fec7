import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.User

// "Solicitar Dados Pessoais": the categories of the report and the request.
Item {
    id: page

    RequestPersonalDataPageController {
        id: ctrl
        onNothingSelected: VModal.showVDialog("Informações Incompletas", {
            description: "Por favor, selecione as categorias que deseja incluir no relatório de dados pessoais.",
            buttons: [{ label: "Entendido", value: true, primary: true }] })
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            HelpButton {}
        }
        body: VScrollView {
            ColumnLayout {
                x: 24
                width: parent.width - 48
                spacing: 8
                VText { Layout.alignment: Qt.AlignHCenter; text: "🛡"; font.pixelSize: 96 }
                VText { text: "Solicitar Dados Pessoais"; font.bold: true; font.pixelSize: VType.px(28) }
                VText { Layout.fillWidth: true
                        text: "Crie um relatório com as configurações e os dados da Sua Conta Velmar, o qual vocé pode acessar ou exportar para outro aplicativo." }
                MenuSeparator { Layout.fillWidth: true }
                CheckBox { text: "Selecionar Tudo"; font.bold: true; checked: ctrl.selectAll; onToggled: ctrl.toggleSelectAll(checked) }
                MenuSeparator { Layout.fillWidth: true }
                Repeater {
                    model: ctrl.rows
                    delegate: ColumnLayout {
                        id: row
                        required property var modelData
                        Layout.fillWidth: true
                        CheckBox { text: row.modelData.label; font.bold: true; checked: row.modelData.selected; onToggled: ctrl.setSelected(row.modelData.category, checked) }
                        MenuSeparator { Layout.fillWidth: true }
                    }
                }
                VButton { Layout.fillWidth: true; label: "Solicitar Dados"; enabled: !ctrl.busy; onClicked: ctrl.request() }
                Item { implicitHeight: 24 }
            }
        }
    }
}
