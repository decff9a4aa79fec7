import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Dashboard.Testimony

// A testimony written on behalf of a person (no record), or the approval of an existing one.
// Closes with the saved testimony.
Item {
    id: page
    objectName: "testimonyDetailsPage"
    required property var record

    TestimonyDetailsPageController { id: ctrl; record: page.record }
    Component.onCompleted: ctrl.initLoading()

    component PersonCard: Rectangle {
        id: card
        property string text
        property bool locked: false
        signal tapped()
        Layout.fillWidth: true
        implicitHeight: 56
        radius: 16
        color: locked ? Qt.alpha(Theme.outline, 0.12) : Theme.surfaceContainerLow
        border.width: locked ? 0 : 1
        border.color: Theme.primaryContainer
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            VIcon { name: "EvaIcons.personOutline"; size: 22; color: Theme.onSurface }
            VText { text: card.text; font.bold: true; color: card.locked ? Theme.onSurfaceVariant : Theme.onSurface }
        }
        VIcon {
            name: card.locked ? "EvaIcons.lockOutline" : "EvaIcons.arrowIosForward"
            size: 20
            color: Theme.onSurface
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        TapTarget { objectName: "cardKeys"; radius: 16; enabled: !card.locked; onActivated: card.tapped() }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: ctrl.isNew ? "Adicionar Testemunho" : "Editar Testemunho" }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(scroll.width - 40, 720)
                x: (scroll.width - width) / 2
                spacing: 12
                Item { implicitHeight: 4 }
                VText { text: "Testemunho"; font.bold: true; font.pixelSize: 18; color: Theme.onSurface }
                VText { text: "Pessoa dona do testemunho."; color: Theme.onSurfaceVariant }
                PersonCard {
                    objectName: "ownerCard"
                    text: ctrl.ownerName !== "" ? ctrl.ownerName : "Selecione a pessoa"
                    locked: !ctrl.isNew
                    onTapped: ctrl.pickOwner()
                }
                VDropdown {
                    objectName: "categoryField"
                    Layout.fillWidth: true
                    enabled: ctrl.isNew
                    labelText: "Categoria"
                    hintText: "Selecione uma categoria"
                    items: ctrl.categoryItems
                    value: ctrl.category
                    onChanged: (v) => ctrl.category = v
                }
                VTextField {
                    objectName: "textField"
                    Layout.fillWidth: true
                    enabled: ctrl.isNew
                    labelText: "Grato por"
                    hintText: "Escreva aqui o testemunho..."
                    helperText: "No mínimo 6 caracteres"
                    maxLength: 512
                    minLines: 3
                    maxLines: 12
                    text: ctrl.text
                    onChanged: (t) => ctrl.text = t
                }
                RowLayout {
                    objectName: "publicSwitch"
                    visible: ctrl.showsPublic
                    Layout.fillWidth: true
                    ColumnLayout {
                        Layout.fillWidth: true
                        VText { text: "Tornar público?"; font.bold: true; color: Theme.onSurface }
                        VText { Layout.fillWidth: true; text: "Caso contrário ficará disponível apenas para membros autorizados da igreja."; color: Theme.onSurfaceVariant }
                    }
                    Switch { checked: ctrl.isPublic; onToggled: ctrl.isPublic = checked }
                }
                ColumnLayout {
                    objectName: "approvalSection"
                    visible: ctrl.showsApproval
                    Layout.fillWidth: true
                    spacing: 12
                    VText { text: "Aprovado por"; font.bold: true; font.pixelSize: 18; color: Theme.onSurface }
                    VText { text: "Pessoa que aprovou a exibição do testemunho."; color: Theme.onSurfaceVariant }
                    PersonCard {
                        objectName: "approverCard"
                        text: ctrl.approverName !== "" ? ctrl.approverName : "Clique para aprovar"
                        onTapped: ctrl.approve()
                    }
                    CardFilter {
                        objectName: "removeApproval"
                        visible: ctrl.hasApprover
                        title: "Remover aprovação"
                        tapAction: () => ctrl.removeApproval()
                    }
                }
                Item { implicitHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            VButton { objectName: "saveButton"; width: parent ? parent.width : implicitWidth; label: "Salvar testemunho"; onClicked: ctrl.save() }
        }
    }
}
