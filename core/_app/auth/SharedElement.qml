import QtQuick
import QtQuick.Window
import Velmar.App.Auth
import Velmar.Presenter

// A shared-element partner: its content flies from the partner with the same tag on the page
// being left to here when this page opens, and back here when the page above it closes.
Item {
    id: root
    property string tag
    property int duration: 300
    default property alias content: holder.data
    readonly property alias holderItem: holder
    // A flight towards this element is running.
    property bool flying: false
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item { id: holder; anchors.fill: parent }

    Component.onCompleted: {
        SharedElements.add(root, tag)
        // Once the new page is laid out.
        Qt.callLater(root.arrive, false) // qmllint disable type
    }
    Component.onDestruction: SharedElements.remove(root)

    Connections {
        target: Navigation
        // The page above closed: if it carried this tag, its element flies back here.
        function onPopped() { Qt.callLater(root.arrive, true) } // qmllint disable type
    }

    function arrive(fromNewer) {
        if (!root.visible || !root.Window.window) return
        const from = SharedElements.partner(root, fromNewer)
        if (from) flightComponent.createObject(root.Window.window.contentItem, { source: from, target: root })
    }

    Component {
        id: flightComponent
        Item {
            id: flight
            objectName: "sharedElementFlight"
            property SharedElement source
            property SharedElement target
            property rect start
            property real t: 0
            property real sourceOpacity: 1
            z: 100000
            ShaderEffectSource {
                anchors.fill: parent
                sourceItem: flight.target ? flight.target.holderItem : null
                hideSource: true
                live: true
                // Drawn at the larger of the two sizes, so a small element grows sharply.
                textureSize.width: Math.ceil(Math.max(flight.width, flight.start.width, 1) * Screen.devicePixelRatio)
                textureSize.height: Math.ceil(Math.max(flight.height, flight.start.height, 1) * Screen.devicePixelRatio)
            }
            Component.onCompleted: {
                start = source.mapToItem(null, 0, 0, source.width, source.height)
                sourceOpacity = source.holderItem.opacity
                source.holderItem.opacity = 0
                target.flying = true
                place()
                move.start()
            }
            Component.onDestruction: {
                if (source) source.holderItem.opacity = sourceOpacity
                if (target) target.flying = false
            }
            // The target may still be moving with its page: follow it on every frame.
            FrameAnimation { running: move.running; onTriggered: flight.place() }
            NumberAnimation {
                id: move
                target: flight; property: "t"; from: 0; to: 1
                duration: flight.target ? flight.target.duration : 0
                easing.type: Easing.InOutCubic
                onFinished: flight.destroy()
            }
            function place() {
                if (!target || !source) { destroy(); return }
                const end = target.mapToItem(null, 0, 0, target.width, target.height)
                x = start.x + (end.x - start.x) * t
                y = start.y + (end.y - start.y) * t
                width = start.width + (end.width - start.width) * t
                height = start.height + (end.height - start.height) * t
            }
        }
    }
}
