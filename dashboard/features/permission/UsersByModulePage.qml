import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Permission
import Velmar.Dashboard.Routers
import Velmar.Theme

// The people with rights on one module of the church.
Item {
    id: page
    objectName: "usersByModulePage"
    required property var record

    UsersByModulePageController { id: ctrl; item: page.record }
    Component.onCompleted: ctrl.initState()

    PermissionEditorBody {
        anchors.fill: parent
        editor: ctrl
        pageTitle: "Permissão do app"
        caption: "Usuários com permissão no módulo"
        addLabel: "Adicionar pessoa"
        reviewLabel: "Revisar alterações"
        sheet: Component { SaveByModuleScreen {} }
        sheetTitle: ctrl.title
        appBarActions: Component {
            VToolButton {
                objectName: "moduleHelp"
                contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline" }
                onClicked: Router.push("/suporte/home")
            }
        }
    }
}
