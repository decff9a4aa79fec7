import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages

// The loading skeleton in one of six layouts; any other number shows nothing.
VScrollView {
    id: root
    property int theme: 2
    readonly property var plan: LoadingPlan.plan(theme)
    readonly property bool rowLayout: theme === 2 || theme === 3
    readonly property real margin: rowLayout ? 0 : 20
    implicitHeight: column.implicitHeight

    Column {
        id: column
        objectName: "loadingColumn"
        // The view's holder, which the view sizes: never the view's own width, which follows
        // this column's width back on wide windows.
        width: parent.width
        spacing: 10
        Repeater {
            model: root.plan
            delegate: Item {
                id: line
                required property var modelData
                readonly property real inner: column.width - 2 * root.margin // qmllint disable unqualified
                width: column.width // qmllint disable unqualified
                height: modelData.height
                Loader {
                    id: piece
                    x: root.margin // qmllint disable unqualified
                    width: line.inner
                    height: line.height
                    sourceComponent: line.modelData.kind === "bar" ? barLine
                                   : line.modelData.kind === "circles" ? circlesLine
                                   : line.modelData.kind === "pair" ? pairLine
                                   : line.modelData.kind === "tileRow" ? tileRow : dotRow
                    Binding { target: piece.item; property: "spec"; value: line.modelData; when: piece.item !== null }
                }
            }
        }
    }

    Component { id: barLine; Item {
        id: bar
        property var spec: ({})
        PlaceholderBar { barHeight: bar.spec.height || 0; widthFactor: bar.spec.widthFactor || 1; availableWidth: bar.width
                         borderRadius: bar.spec.square ? 0 : 16 } } }
    Component { id: circlesLine; Flickable {
        property var spec: ({})
        clip: true
        contentWidth: circles.width
        flickableDirection: Flickable.HorizontalFlick
        Row { id: circles; spacing: 10
              Repeater { model: 7; PlaceholderBar { barHeight: 95; availableWidth: 95; borderRadius: 95 } } } } }
    Component { id: pairLine; Item {
        id: pair
        property var spec: ({})
        readonly property real total: (spec.widthFactor || 0) + (spec.secondFactor || 0)
        readonly property real usable: (spec.rightEdge ? width + root.margin : width) - 10
        PlaceholderBar { barHeight: pair.spec.height || 0
                         availableWidth: pair.total > 0 ? pair.usable * pair.spec.widthFactor / pair.total : 0 }
        PlaceholderBar { x: (pair.total > 0 ? pair.usable * pair.spec.widthFactor / pair.total : 0) + 10
                         barHeight: pair.spec.height || 0
                         availableWidth: pair.total > 0 ? pair.usable * pair.spec.secondFactor / pair.total : 0
                         borderRadius: 16 } } }
    Component { id: tileRow; Item {
        id: tile
        property var spec: ({})
        PlaceholderBar { barHeight: 80; availableWidth: 80 }
        Column { x: 90; width: tile.width - 90; anchors.verticalCenter: tile.verticalCenter; spacing: 8
                 PlaceholderBar { barHeight: 22; widthFactor: 0.4; borderRadius: 0 }
                 PlaceholderBar { barHeight: 22; widthFactor: 0.8; borderRadius: 0 } } } }
    Component { id: dotRow; Item {
        id: dot
        property var spec: ({})
        PlaceholderBar { barHeight: 30; availableWidth: 30; borderRadius: 15; color: Theme.surfaceContainerLowest }
        Column { x: 40; width: dot.width - 40; anchors.verticalCenter: dot.verticalCenter; spacing: 6
                 PlaceholderBar { barHeight: 16; widthFactor: 0.4; borderRadius: 0; color: Theme.surfaceContainerLowest }
                 PlaceholderBar { barHeight: 16; widthFactor: 0.8; borderRadius: 0; color: Theme.surfaceContainerLowest } } } }
}
