import QtQuick
import Velmar.Presenter

// A tappable piece that the keyboard reaches too: lay it over the piece; a tap on the piece,
// or Enter, Return or Space while it holds the focus, raise `activated` once for both.
// The tap is taken on the piece itself, so controls inside it keep their own clicks.
KeyTapTarget {
    id: root
    readonly property alias pressed: handler.pressed

    tapHandler: TapHandler {
        id: handler
        enabled: root.enabled && root.visible
        onTapped: root.activated()
    }
}
