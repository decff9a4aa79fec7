import QtQuick
import Velmar.Presenter

// "/igreja/:churchId/push-notifications": the module's entry, its title only.
VScaffold {
    required property var params
    required property var record
    required property var query
    appBar: VAppBar { title: "Notificações Push" }
}
