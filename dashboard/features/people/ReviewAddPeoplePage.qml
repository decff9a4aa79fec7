import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.Dashboard.People

// The last look at a new person before it is created; it runs in a sheet over the form.
Item {
    id: page
    objectName: "reviewAddPeoplePage"
    property var values: ({})
    implicitWidth: 560
    implicitHeight: 720

    ReviewAddPeoplePageController {
        id: ctrl
        values: page.values
        onCloseSheet: VModal.closeTop(undefined)
    }

    component Rule: Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.secondaryContainer }
    component Heading: VText { Layout.fillWidth: true; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            leading: Component {
                ToolButton {
                    objectName: "closeReview"
                    contentItem: VIcon { name: "close"; size: 22 }
                    onClicked: VModal.closeTop(undefined)
                }
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(scroll.width - 32, 550)
                x: (scroll.width - width) / 2
                spacing: 10
                VText {
                    Layout.fillWidth: true
                    text: "Tudo certo com as informações?"
                    font.bold: true
                    font.pixelSize: VType.headlineSmall
                    color: Theme.onSurface

                }
                Rule {}
                Heading { text: "Informações pessoais" }
                Repeater {
                    model: ctrl.personalLines
                    delegate: VText { required property string modelData; Layout.fillWidth: true; text: modelData; color: Theme.onSurface }
                }
                Rule { visible: ctrl.addressLines.length > 0 }
                Heading { objectName: "addressHeading"; visible: ctrl.addressLines.length > 0; text: "Endereço pessoal" }
                Repeater {
                    model: ctrl.addressLines
                    delegate: VText { required property string modelData; Layout.fillWidth: true; text: modelData; color: Theme.onSurface }
                }
                Rule {}
                Item { Layout.preferredHeight: 16 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 16
            VButton {
                objectName: "addPersonConfirm"
                width: parent.width
                label: "Adicionar pessoa"
                onClicked: ctrl.submit()
            }
        }
    }
}
