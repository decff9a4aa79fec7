import QtQuick
import Velmar.Presenter

// A tappable piece that the keyboard reaches too: lay it over the piece; a tap on the piece,
// or Enter, Return or Space while it holds the focus, raise `activated` once for both.
// The tap is taken on the piece itself, so controls inside it keep their own clicks.
KeyTapTarget {
    id: root
    readonly property alias pressed: handler.pressed
    // Keep the press from what lies under the piece (a dim layer that closes on a click, a
    // card around it), as a mouse area does; without it, a press also reaches them.
    property bool keepsPress: false

    tapHandler: TapHandler {
        id: handler
        enabled: root.enabled && root.visible
        gesturePolicy: root.keepsPress ? TapHandler.ReleaseWithinBounds : TapHandler.DragThreshold
        onTapped: (eventPoint) => { if (!root.innerTargetAt(eventPoint.scenePosition)) root.activated() }
    }
}
