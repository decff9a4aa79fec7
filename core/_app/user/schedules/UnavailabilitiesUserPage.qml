import QtQuick
import Velmar.Presenter

// "Indisponibilidades": the page skeleton, without content yet.
VScaffold {
    objectName: "unavailabilitiesUserPage"
    appBar: VAppBar { title: "Indisponibilidades" }
    body: Item {}
}
