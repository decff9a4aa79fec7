import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// "Novo centro de custo" / "Editar centro de custo"; an edit can also remove it.
Item {
    id: page
    objectName: "costCenterFinanceCrudPage"
    required property var record

    CostCenterFinanceCrudPageController { id: form; record: page.record }
    Component.onCompleted: form.initState()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: form.editing ? "Editar centro de custo" : "Novo centro de custo"
            HeaderIconButton {
                objectName: "deleteCostCenterButton"
                visible: form.editing
                icon: "EvaIcons.trash2Outline"
                tooltip: "Remover"
                onClicked: VModal.showVDialog("Deseja remover este item?", {
                    description: "Ao deletar o centro de custo os lançamentos criados de entradas e saídas não terão mais um centro de custo associado.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true },
                              { label: "Sim, remover", value: true, primary: true }]
                }, (answer) => { if (answer === true) form.remove() })
            }
            HeaderIconButton {
                objectName: "costCenterHelpButton"
                visible: !form.editing
                icon: "EvaIcons.infoOutline"
                tooltip: "Sobre"
                onClicked: VModal.showHelperText(
                    "O centro de custos é uma ferramenta de gestão que divide uma igreja em vários setores, cada um com o seu próprio orçamento. É uma forma de organizar as entradas e despesas da igreja, permitindo a geração de relatórios que ajudam na tomada de decisões.\n\n"
                    + "Com o centro de custos, é possível calcular quanto investimento cada área ministerial da igreja tem recebido.\n\n"
                    + "Cada centro de custo possui uma parcela independente de responsabilidades, seja operacional ou financeira, e todos juntos representam a igreja como um todo.",
                    "Centro de custo")
            }
        }
        bottomBar: VBottomAppBar {
            padding: 12
            VButton {
                objectName: "saveCostCenterButton"
                width: parent ? parent.width : implicitWidth
                label: form.editing ? "Editar centro de custo" : "Adicionar centro de custo"
                onClicked: form.save()
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: (scroll.width - width) / 2
                width: Math.min(scroll.width - 32, 580)
                spacing: 16
                Item { Layout.preferredHeight: 8 }
                VTextField {
                    objectName: "costCenterNameField"
                    Layout.fillWidth: true
                    labelText: "Nome do centro de custo"
                    helperText: "Dê um nome para identificar este centro"
                    text: form.name
                    onChanged: (t) => form.name = t
                    onFieldSubmitted: form.save()
                }
                VTextField {
                    objectName: "costCenterDescriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição (Opcional)"
                    minLines: 3
                    maxLines: 6
                    text: form.description
                    onChanged: (t) => form.description = t
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
