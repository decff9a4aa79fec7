import QtQuick
import QtQuick.Templates as T
import Velmar.Presenter
import Velmar.Theme

// What VFeedbackHost's two frames for modal pages share: the page to build, the value it
// closes with, stepping aside, and the scrim. Compiled with the first modal, not at start.
T.Popup {
    id: frame
    required property VFeedbackHost host
    property Component pageComponent
    property var pageProperties
    property var result
    // Steps aside (hidden, letting input through) while a page it opened is on screen.
    property bool suspended: false
    // A key on a focused piece opened it (not a click): a page that takes the keys gets them.
    property bool openedByKeys: false
    signal finished(var value)
    function finish(value) { result = value; close() }
    modal: !suspended
    enabled: !suspended
    opacity: suspended ? 0 : 1
    focus: true  // keys go to the modal, not to the page behind
    closePolicy: suspended ? T.Popup.NoAutoClose : T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    padding: 0
    // A popup inherits no font from the page under it: its controls' labels stand as written
    // too, not in the style's capitals.
    font.capitalization: Font.MixedCase
    implicitHeight: contentHeight + topPadding + bottomPadding
    onClosed: finished(result)
    T.Overlay.modal: Rectangle { color: Qt.alpha(Theme.scrim, 0.32) }
    background: Item { PressBarrier {} }
}
