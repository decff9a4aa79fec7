import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Permission
import Velmar.Theme

// "Permitir aplicativos": modules on which the person has no right yet.
Item {
    id: page
    objectName: "selectModuleChurchPage"
    required property var record

    SelectModuleChurchPageController { id: ctrl; userId: page.record }
    Component.onCompleted: ctrl.callApi()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Permitir aplicativos" }
        body: VScrollView {
            ColumnLayout {
                x: 16
                width: parent.width - 32
                spacing: 8
                PickerEmptyState {
                    Layout.fillWidth: true
                    Layout.topMargin: 32
                    visible: ctrl.loaded && ctrl.rows.count === 0
                    title: "Nenhum aplicativo"
                    text: "A pessoa já possui permissão para todos os aplicativos disponíveis."
                }
                Repeater {
                    model: ctrl.rows
                    delegate: PickerRow {
                        required property int index
                        required property var model
                        Layout.fillWidth: true
                        title: model.title
                        selected: model.selected
                        onTapped: ctrl.toggle(index, model.id)
                        onCheckToggled: (on) => ctrl.setSelected(index, model.id, on)
                    }
                }
            }
        }
        bottomBar: Rectangle {
            visible: ctrl.selectedCount > 0
            implicitHeight: visible ? 72 : 0
            color: Theme.surface
            VButton { objectName: "confirmPicker"; anchors.centerIn: parent; width: Math.min(parent.width - 32, 480); label: "Definir permissões"; onClicked: ctrl.confirm() }
        }
    }
}
