import QtQuick
import Velmar.Presenter

// "/auth/user/new-password": a plain notice page.
VScaffold {
    appBar: VAppBar {}
    body: Item {
        VText { anchors.centerIn: parent; text: "Nova senha" }
    }
}
