import QtQuick
import Velmar.Presenter

// A pushed form shaped like the sign-in pages: a scaffold whose scroll view holds a field that
// asks for the keys, below one that does not.
VScaffold {
    appBar: VAppBar {}
    body: VScrollView {
        Column {
            width: parent.width
            VTextField { objectName: "plainField"; width: parent.width; labelText: "Nome" }
            VTextField { objectName: "autofocusField"; width: parent.width; labelText: "Senha"; autofocus: true }
        }
    }
}
