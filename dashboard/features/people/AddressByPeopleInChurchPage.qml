import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme
import Velmar.Dashboard.People

// "Endereços": the person's addresses (first 60); a card opens its details in a sheet.
Item {
    id: page
    objectName: "addressByPeoplePage"
    required property var record

    AddressByPeopleInChurchPageController { id: ctrl; record: page.record }
    Component.onCompleted: ctrl.initState()
    Component { id: detailsComponent; ViewInfoAddressPeople {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Endereços" }
        body: Item {
            CardLoadingPage { x: 16; y: 16; width: parent.width - 32; theme: 2; visible: !ctrl.loaded }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: ctrl.loaded
                ColumnLayout {
                    x: 16
                    width: scroll.width - 32
                    spacing: 16
                    Item { implicitHeight: 4 }
                    VText {
                        objectName: "addressesHeading"
                        Layout.fillWidth: true
                        text: "Endereços de " + ctrl.personName
                        font.bold: true
                        font.pixelSize: VType.headlineSmall
                        color: Theme.onSurface
                    }
                    AddressEmptyView { Layout.fillWidth: true; visible: addressCards.count === 0 }
                    Repeater {
                        id: addressCards
                        model: ctrl.addresses
                        delegate: PersonAddressCard {
                            required property int index
                            required property var model
                            Layout.fillWidth: true
                            address: model
                            tappable: true
                            onTapped: VModal.openModalPage(detailsComponent, { address: ctrl.addressAt(index) })
                        }
                    }
                    Item { implicitHeight: 24 }
                }
            }
        }
    }
}
