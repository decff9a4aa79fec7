import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Sections
import Velmar.App.User.Prayers

// "Pedido de oração": one of the member's requests, its visibility and its removal.
Item {
    id: page
    objectName: "prayerDetailsPage"
    required property var record

    PrayerDetailsPageController { id: ctrl; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Pedido de oração"
            ToolButton {
                objectName: "deleteButton"
                ToolTip.visible: hovered
                ToolTip.text: "Remover"
                contentItem: VIcon { name: "EvaIcons.trash2Outline"; size: 22; color: Theme.onSurface }
                onClicked: VModal.showVDialog("Deseja remover este item?", {
                    description: "Ao deletar, você não terá acesso ao item.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.remove() })
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(parent.width, 640)
                x: (parent.width - width) / 2
                spacing: 16
                Item { implicitHeight: 8 }
                VTextField { Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24
                             labelText: "Motivo da oração (Somente leitura)"; readOnly: true; text: ctrl.title }
                VTextField { Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24
                             labelText: "Pedido de oração (Somente leitura)"; readOnly: true; minLines: 3; maxLines: 7
                             text: ctrl.description }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    spacing: 12
                    VText {
                        Layout.fillWidth: true
                        font.bold: true
                        color: Theme.onSurface
                        text: "Você pode tornar seu pedido de oração público, permitindo que qualquer pessoa veja e ore por ele. Se preferir manter privado, apenas as pessoas autorizadas pela igreja terão acesso."
                        TapHandler { onTapped: ctrl.visibility = !ctrl.visibility }
                    }
                    Switch { objectName: "visibilitySwitch"; checked: ctrl.visibility; onToggled: ctrl.visibility = checked }
                }
                CardChurchHorizontal { Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24; church: ctrl.church }
                Item { implicitHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 24
            VButton { objectName: "saveButton"; width: parent ? parent.width : implicitWidth; label: "Atualizar visibilidade"
                      onClicked: ctrl.saveVisibility() }
        }
    }
}
