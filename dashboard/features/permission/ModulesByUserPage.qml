import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Permission
import Velmar.Theme

// One person's rights on the church's modules.
Item {
    id: page
    objectName: "modulesByUserPage"
    required property var record

    ModulesByUserPageController { id: ctrl; item: page.record }
    Component.onCompleted: ctrl.initState()

    PermissionEditorBody {
        anchors.fill: parent
        editor: ctrl
        pageTitle: "Permissões pessoal"
        caption: "Permissões do usuário"
        addLabel: "Adicionar aplicativo"
        reviewLabel: "Revisar e salvar"
        sheet: Component { SaveByPeopleScreen {} }
        sheetTitle: ctrl.title
        editable: !ctrl.administrator
        notice: ctrl.administrator ? adminNotice : null
    }

    Component {
        id: adminNotice
        Rectangle {
            objectName: "adminNotice"
            implicitHeight: noticeRow.implicitHeight + 32
            radius: 12
            color: Theme.primaryContainer
            RowLayout {
                id: noticeRow
                anchors.fill: parent
                anchors.margins: 16
                spacing: 16
                VIcon { name: "admin_panel_settings"; size: 32; color: Theme.primary }
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    Text { text: "Usuário Administrador"; font.bold: true; color: Theme.primary }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        color: Theme.onPrimaryContainer
                        text: "Este usuário possui permissões de administrador e tem acesso total a todos os módulos do sistema. As permissões não podem ser editadas manualmente."
                    }
                }
            }
        }
    }
}
