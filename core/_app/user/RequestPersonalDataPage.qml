import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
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
                RowCheckBox { text: "Selecionar Tudo"; font.bold: true; checked: ctrl.selectAll; onToggled: ctrl.toggleSelectAll(checked) }
                MenuSeparator { Layout.fillWidth: true }
                // By count: a tick gives new rows, and rebuilt boxes would drop the keys the
                // ticked one held.
                Repeater {
                    model: ctrl.rows.length
                    delegate: ColumnLayout {
                        id: row
                        required property int index
                        readonly property var entry: ctrl.rows[index]
                        Layout.fillWidth: true
                        RowCheckBox { text: row.entry.label; font.bold: true; checked: row.entry.selected; onToggled: ctrl.setSelected(row.entry.category, checked) }
                        MenuSeparator { Layout.fillWidth: true }
                    }
                }
                VButton { Layout.fillWidth: true; label: "Solicitar Dados"; enabled: !ctrl.busy; onClicked: ctrl.request() }
                Item { implicitHeight: 24 }
            }
        }
    }
}
