import QtQuick
import Velmar.Presenter

// "Indisponibilidades": the page skeleton, without content yet.
VScaffold {
    objectName: "unavailabilitiesUserPage"
    property var params
    property var record
    property var query
    appBar: VAppBar { title: "Indisponibilidades" }
    body: Item {}
}
