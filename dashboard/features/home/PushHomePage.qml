import QtQuick
import Velmar.Presenter

// "/igreja/:churchId/push-notifications": the module's entry, its title only.
VScaffold {
    appBar: VAppBar { title: "Notificações Push" }
}
