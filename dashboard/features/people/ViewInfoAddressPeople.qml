import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.Dashboard.People

// One address field by field, each value copied on a tap, and the web map.
Item {
    id: sheet
    objectName: "viewInfoAddressPeople"
    property var address
    implicitWidth: 520
    implicitHeight: 640

    ViewInfoAddressPeopleController { id: ctrl; address: sheet.address }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Detalhes"
            leading: Component { ToolButton { objectName: "closeAddress"; text: "✕"; onClicked: VModal.closeTop(undefined) } }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: 16
                width: scroll.width - 32
                spacing: 12
                Item { implicitHeight: 4 }
                VButton { objectName: "openMap"; label: "Abrir endereço no mapa "; leadingIcon: "EvaIcons.mapOutline"; onClicked: ctrl.openMap() }
                Repeater {
                    model: ctrl.rows
                    delegate: ItemDelegate {
                        id: addressRow
                        required property var modelData
                        objectName: "addressRow " + modelData.label
                        focusPolicy: Qt.StrongFocus
                        Layout.fillWidth: true
                        enabled: modelData.hasValue
                        contentItem: RowLayout {
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                VText { text: addressRow.modelData.label; font.bold: true; color: Theme.onSurface }
                                VText { Layout.fillWidth: true; text: addressRow.modelData.value; color: Theme.onSurfaceVariant }
                            }
                            VIcon { visible: addressRow.modelData.hasValue; name: "copyOutline"; size: 20; color: Theme.primary }
                        }
                        onClicked: ctrl.copyValue(modelData.value)
                    }
                }
                Item { implicitHeight: 86 }
            }
        }
    }
}
