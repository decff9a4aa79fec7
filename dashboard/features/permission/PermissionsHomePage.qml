import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Permission
import Velmar.Theme

// The church's permissions by module or by person.
Item {
    id: page
    objectName: "permissionsHomePage"

    PermissionsHomePageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    VScaffold {
        anchors.fill: parent
        header: ChurchHeaderSlot { active: KitState.windowWidth >= 580; visible: active }
        appBar: VAppBar {
            title: "Permissões"
            bottomContent: Component {
                Item {
                    implicitHeight: 52
                    SegmentToggle {
                        objectName: "modeSwitch"
                        anchors.centerIn: parent
                        labels: ["Por aplicativo", "Por pessoa"]
                        selectedIndex: ctrl.mode === "user" ? 1 : 0
                        onSegmentPressed: (index) => ctrl.mode = index === 1 ? "user" : "app"
                    }
                }
            }
        }
        body: VScrollView {
            ColumnLayout {
                x: 16
                width: parent.width - 32
                spacing: 16
                Item { implicitHeight: 4 }
                Rectangle {
                    Layout.fillWidth: true
                    visible: ctrl.rows.count > 0
                    implicitHeight: rowsColumn.implicitHeight
                    radius: 12
                    color: Theme.surfaceContainerLow
                    Column {
                        id: rowsColumn
                        width: parent.width
                        Repeater {
                            model: ctrl.rows
                            delegate: PermissionRow {
                                required property int index
                                required property var model
                                width: rowsColumn.width
                                icon: model.icon
                                title: model.title
                                subtitle: model.subtitle
                                onTapped: ctrl.openRow(index, model.id)
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "addPerson"
                    Layout.fillWidth: true
                    visible: ctrl.mode === "user"
                    implicitHeight: addRow.implicitHeight
                    radius: 12
                    color: Theme.surfaceContainerLow
                    PermissionRow {
                        id: addRow
                        width: parent.width
                        icon: "EvaIcons.personAddOutline"
                        title: "Adicionar pessoa"
                        trailing: "EvaIcons.plus"
                        onTapped: ctrl.addPerson()
                    }
                }
                Item { implicitHeight: 16 }
            }
        }
    }
}
