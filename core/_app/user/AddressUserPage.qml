import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.User

// "Meus endereços": the member's addresses; the details sheet's results are merged in place.
Item {
    id: page

    function openDetails(index) {
        const props = { isModal: true, record: index >= 0 ? ctrl.addressAt(index) : undefined }
        VModal.openModalPage(detailsComponent, props, function (result) {
            if (index >= 0) ctrl.mergeEdited(index, result)
            else ctrl.mergeAdded(result)
        })
    }

    AddressUserPageController {
        id: ctrl
        onCloseRequested: Navigation.pop()
    }
    Component.onCompleted: ctrl.load()
    Component { id: detailsComponent; AddressDetailsPage {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Meus endereços"
            ToolButton {
                visible: ctrl.loaded
                text: "+  Novo "
                ToolTip.text: "Adicionar endereço"
                ToolTip.visible: hovered
                Material.foreground: Theme.primary
                onClicked: page.openDetails(-1)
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
                    Item { implicitHeight: 8 }
                    Repeater {
                        model: ctrl.addresses
                        delegate: AddressCard {
                            required property var modelData
                            required property int index
                            address: modelData
                            onTapped: page.openDetails(index)
                        }
                    }
                    AddressEmptyState { visible: ctrl.loaded && ctrl.addresses.length === 0; title: "Sem endereço cadastrado" }
                    Item { implicitHeight: 86 }
                }
            }
        }
        bottomBar: VBottomAppBar {
            visible: ctrl.loaded
            VButton { width: parent ? parent.width : implicitWidth; label: "Adicionar endereço"; onClicked: page.openDetails(-1) }
        }
    }
}
