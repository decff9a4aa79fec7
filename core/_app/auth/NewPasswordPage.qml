import QtQuick
import Velmar.Presenter

// "/auth/user/new-password": a plain notice page.
VScaffold {
    required property var params
    required property var record
    required property var query
    appBar: VAppBar {}
    body: Item {
        VText { anchors.centerIn: parent; text: "Nova senha" }
    }
}
