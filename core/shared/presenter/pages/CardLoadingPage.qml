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
        width: root.width
        spacing: 10
        Repeater {
            model: root.plan
            delegate: Item {
                id: line
                required property var modelData
                readonly property real inner: column.width - 2 * root.margin
                width: column.width
                height: modelData.height
                Loader {
                    x: root.margin
                    width: line.inner
                    height: line.height
                    sourceComponent: line.modelData.kind === "bar" ? barLine
                                   : line.modelData.kind === "circles" ? circlesLine
                                   : line.modelData.kind === "pair" ? pairLine
                                   : line.modelData.kind === "tileRow" ? tileRow : dotRow
                    property var spec: line.modelData
                }
            }
        }
    }

    Component { id: barLine; Item {
        PlaceholderBar { barHeight: spec.height; widthFactor: spec.widthFactor; availableWidth: parent.width
                         borderRadius: spec.square ? 0 : 16 } } }
    Component { id: circlesLine; Flickable {
        clip: true
        contentWidth: circles.width
        flickableDirection: Flickable.HorizontalFlick
        Row { id: circles; spacing: 10
              Repeater { model: 7; PlaceholderBar { barHeight: 95; availableWidth: 95; borderRadius: 95 } } } } }
    Component { id: pairLine; Item {
        id: pair
        readonly property real total: spec.widthFactor + spec.secondFactor
        readonly property real usable: (spec.rightEdge ? width + root.margin : width) - 10
        PlaceholderBar { barHeight: spec.height; availableWidth: pair.usable * spec.widthFactor / pair.total }
        PlaceholderBar { x: pair.usable * spec.widthFactor / pair.total + 10; barHeight: spec.height
                         availableWidth: pair.usable * spec.secondFactor / pair.total
                         borderRadius: 16 } } }
    Component { id: tileRow; Item {
        PlaceholderBar { barHeight: 80; availableWidth: 80 }
        Column { x: 90; width: parent.width - 90; anchors.verticalCenter: parent.verticalCenter; spacing: 8
                 PlaceholderBar { barHeight: 22; widthFactor: 0.4; borderRadius: 0 }
                 PlaceholderBar { barHeight: 22; widthFactor: 0.8; borderRadius: 0 } } } }
    Component { id: dotRow; Item {
        PlaceholderBar { barHeight: 30; availableWidth: 30; borderRadius: 15; color: Theme.surfaceContainerLowest }
        Column { x: 40; width: parent.width - 40; anchors.verticalCenter: parent.verticalCenter; spacing: 6
                 PlaceholderBar { barHeight: 16; widthFactor: 0.4; borderRadius: 0; color: Theme.surfaceContainerLowest }
                 PlaceholderBar { barHeight: 16; widthFactor: 0.8; borderRadius: 0; color: Theme.surfaceContainerLowest } } } }
}
