import QtQuick
import Velmar.Presenter

// A QzGrid cell whose content is built once it first comes into the grid's view (see
// QzGrid.viewHeight), so a long grid's first screen does not wait for the cells far below it.
// Until then it keeps the room of placeholderHeight (the grid's row height hint unless set);
// once built it stays.
Item {
    id: cell
    property QzGrid grid
    property int cellIndex: 0
    property alias sourceComponent: loader.sourceComponent
    property real placeholderHeight: grid ? grid.rowHeightHint : 0
    readonly property alias item: loader.item
    readonly property bool inReach: grid === null || grid.inReach(cellIndex)
    property bool built: false

    onInReachChanged: if (inReach) built = true
    Component.onCompleted: if (inReach) built = true

    implicitWidth: loader.item ? loader.item.implicitWidth : 0 // qmllint disable type
    implicitHeight: loader.item ? loader.item.implicitHeight : placeholderHeight // qmllint disable type

    Loader {
        id: loader
        anchors.fill: parent
        active: cell.built
    }
}
