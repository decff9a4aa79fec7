import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Theme
import Velmar.Dashboard.People

// "Importar Pessoas": one XLSX through the uploader, two options and the format guide.
Item {
    id: page
    objectName: "importPeoplePage"

    ImportPeoplePageController { id: ctrl }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Importar Pessoas" }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(scroll.width - 32, 580)
                x: (scroll.width - width) / 2
                spacing: 16
                Item { implicitHeight: 4 }
                FileUploader {
                    objectName: "xlsxUploader"
                    Layout.fillWidth: true
                    category: "xlsx"
                    label: "Carregar Arquivo XLSX"
                    type: "download"
                    isPrivate: false
                    maxFiles: 1
                    uploadedAction: (urls) => ctrl.onUploaded(urls)
                }
                VText { text: "Configurações"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                SwitchRow {
                    objectName: "allowInvalidData"
                    Layout.fillWidth: true
                    title: "Prosseguir com Dados Incompletos"
                    line: "Se houver informações não obrigatórias incorretas, continue com o cadastro e ignore esses dados. Caso contrário, as pessoas com dados incorretos não serão adicionadas."
                    checked: ctrl.allowInvalidData
                    onToggled: (on) => ctrl.allowInvalidData = on
                }
                SwitchRow {
                    objectName: "generateNewMemberNumber"
                    Layout.fillWidth: true
                    title: "Gerar Novo Número de Membro se Duplicado"
                    line: "Se o número de membro já estiver em uso, um novo número aleatório será gerado. Caso contrário, o usuário será ignorado e não poderá concluir o cadastro."
                    checked: ctrl.generateNewMemberNumber
                    onToggled: (on) => ctrl.generateNewMemberNumber = on
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: tips.implicitHeight + 32
                    radius: 16
                    color: Theme.primaryContainer
                    ColumnLayout {
                        id: tips
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 6
                        VText { text: "Dicas Importantes"; font.bold: true; color: Theme.onPrimaryContainer }
                        VText { Layout.fillWidth: true; text: "• Ao informar um telefone brasileiro informe o DDD"; color: Theme.onPrimaryContainer }
                        VText { Layout.fillWidth: true; text: "• Ao informar um telefone internacional informe o código do país, começando com +"; color: Theme.onPrimaryContainer }
                    }
                }
                Repeater {
                    model: ctrl.formatGuide
                    delegate: ColumnLayout {
                        id: guide
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 4
                        VText { text: guide.modelData.heading; font.bold: true; color: Theme.onSurface }
                        VText { Layout.fillWidth: true; text: guide.modelData.text; color: Theme.onSurfaceVariant }
                    }
                }
                Item { implicitHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 16
            VButton {
                objectName: "importPeople"
                width: parent ? parent.width : implicitWidth
                label: "Adicionar pessoas"
                onClicked: ctrl.importPeople()
            }
        }
    }
}
