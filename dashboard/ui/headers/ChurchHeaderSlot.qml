import QtQuick
import Velmar.Dashboard.Headers

// The church header over a page while `active` (wide windows); no room at all otherwise.
Loader {
    // A Loader keeps its item's height once unloaded: the header's room goes with it.
    height: active ? implicitHeight : 0
    sourceComponent: HeaderChurchWidget {}
}
