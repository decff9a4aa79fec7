import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Permission
import Velmar.Theme

// "Permitir pessoas": the church's people without a right on the module, 30 at a time.
Item {
    id: page
    objectName: "selectUserPage"
    required property var record

    SelectUserPageController { id: ctrl; moduleId: page.record }
    Component.onCompleted: ctrl.fetchPeoples()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Permitir pessoas" }
        // The list is the scroll view itself, so only the rows on screen have delegates.
        body: ListView {
            id: peopleList
            objectName: "peopleList"
            visible: ctrl.loaded
            clip: true
            // No reuse: a row set aside for reuse keeps its place in the Tab order, out of sight.
            reuseItems: false
            RowTabOrder { view: peopleList }
            model: ctrl.list.model
            header: PickerEmptyState {
                x: 16
                width: peopleList.width - 32
                height: visible ? implicitHeight + 32 : 0
                visible: ctrl.list.empty
                title: "Nenhuma pessoa"
                text: "Todas as pessoas da igreja já têm permissão para gerenciar essa funcionalidade."
            }
            delegate: PickerRow {
                required property int index
                required property var model
                objectName: "userRow" + index
                x: 16
                width: peopleList.width - 32
                title: model.name
                subtitle: model.role
                selected: model.selected
                onTapped: ctrl.toggle(index, model.id)
                onCheckToggled: (on) => ctrl.setSelected(index, model.id, on)
            }
            footer: Item {
                width: peopleList.width
                height: more.visible ? more.implicitHeight + 32 : 16
                VButton {
                    id: more
                    objectName: "loadMore"
                    anchors.centerIn: parent
                    visible: ctrl.list.canLoadMore
                    outlined: true
                    label: "Carregar mais"
                    onClicked: ctrl.loadMore()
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
