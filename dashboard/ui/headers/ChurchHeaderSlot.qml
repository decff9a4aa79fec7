import QtQuick
import Velmar.Dashboard.Headers

// The church header over a page while `active` (wide windows); no room at all otherwise.
// A Loader keeps its item's size after unloading it, and a scaffold reads the implicit height,
// so the room is this item's own and goes to 0 with the header.
Item {
    id: root
    property alias active: loader.active
    property alias item: loader.item
    implicitHeight: loader.active && loader.status === Loader.Ready ? loader.implicitHeight : 0
    height: implicitHeight

    Loader {
        id: loader
        width: root.width
        sourceComponent: HeaderChurchWidget {}
    }
}
