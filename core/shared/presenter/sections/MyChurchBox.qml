pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Sections

// The churches the signed-in user is linked to; nothing while loading or when there are none.
Item {
    id: root
    property var modules: []
    readonly property var connections: controller.connections
    readonly property int count: connections.length
    readonly property bool drawn: !controller.isLoading && count > 0
    readonly property real window: KitState.windowWidth > 0 ? KitState.windowWidth : width
    implicitHeight: drawn ? strip.implicitHeight + SectionRules.sectionGap : 0

    MyChurchBoxState { id: controller }
    function go(navigation) { if (navigation.location) Navigation.push(navigation.location, navigation.record) }
    Component.onCompleted: controller.load()

    SectionStrip {
        id: strip
        visible: root.drawn
        width: root.width
        height: implicitHeight
        spacing: 12
        trailingGap: false
        endSpace: SectionRules.myChurchRowPadding(root.count)
        Repeater {
            model: root.drawn ? root.connections : []
            delegate: CardChurchHorizontalSpaces {
                required property var modelData
                required property int index
                width: Math.min(SectionRules.myChurchCardWidth(root.window, root.count), root.width)
                church: modelData.church || ({})
                onChosen: root.go(controller.open(index, church.id || ""))
            }
        }
    }
}
