import QtQuick
import Velmar.Presenter

// Lets Tab reach a tappable piece that is not a control (a card, a chip): lay it over the
// piece; it draws the focus mark while the keyboard holds it, and Enter, Return or Space
// raise `activated`, which the piece handles like a tap.
Item {
    id: root
    property alias radius: ring.radius
    // KeyFocus first: it starts following focus events only once read, so it must be read
    // before the focus arrives, not behind a false activeFocus.
    // (The lint of Qt 6.4 reads KeyFocus as the type, not as its attached object.)
    readonly property bool keyboardFocus: KeyFocus.visual && activeFocus // qmllint disable type
    signal activated()
    anchors.fill: parent
    activeFocusOnTab: enabled && visible
    Keys.onReturnPressed: root.activated()
    Keys.onEnterPressed: root.activated()
    Keys.onSpacePressed: root.activated()
    FocusRing { id: ring; shown: root.keyboardFocus }
}
