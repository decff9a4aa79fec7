import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.User

// Picks one of the member's addresses for another page; closes with the chosen Address.
Item {
    id: page
    implicitWidth: 520
    implicitHeight: 640

    AddressUserPageController {
        id: ctrl
        onCloseRequested: VModal.closeTop(undefined)
    }
    Component.onCompleted: ctrl.load()
    Component { id: detailsComponent; AddressDetailsPage {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            leading: Component { ToolButton { text: "⌄"; onClicked: VModal.closeTop(undefined) } }
            ToolButton {
                visible: ctrl.loaded
                text: "+  Novo "
                ToolTip.text: "Adicionar endereço"
                ToolTip.visible: hovered
                onClicked: VModal.openModalPage(detailsComponent, { isModal: true, record: undefined }, function (r) { ctrl.mergeAdded(r) })
            }
        }
        body: Item {
            VBusyIndicator { anchors.centerIn: parent; visible: !ctrl.loaded; running: visible }
            VScrollView {
                anchors.fill: parent
                visible: ctrl.loaded
                ColumnLayout {
                    x: 24
                    width: parent.width - 48
                    spacing: 16
                    VText { text: "Selecione um endereço"; font.bold: true; font.pixelSize: VType.px(28) }
                    Repeater {
                        model: ctrl.addresses
                        delegate: AddressCard {
                            required property var modelData
                            required property int index
                            address: modelData
                            editable: false
                            onTapped: VModal.closeTop(ctrl.addressAt(index))
                        }
                    }
                    AddressEmptyState { visible: ctrl.addresses.length === 0; title: "Nenhum endereço encontrado" }
                }
            }
        }
        bottomBar: VBottomAppBar {
            visible: ctrl.hasCurrentAddress
            ColumnLayout {
                width: parent ? parent.width : implicitWidth
                VButton { Layout.fillWidth: true; label: "Desmarcar endereço"
                    onClicked: { ctrl.clearCurrentAddress(); VModal.closeTop(true) } }
                VText {
                    Layout.fillWidth: true
                    textAlign: Text.AlignHCenter

                    text: "Ao desmarcar o endereço, você verá informações de todo o país — não apenas da sua cidade."
                }
            }
        }
    }
}
