import QtQuick
import QtQuick.Templates as T
import Velmar.Presenter
import Velmar.Theme

// VFeedbackHost's frame for modal pages on wide windows: a dialog half the window wide (at
// least 470), clipped to 15. Its own file, so it compiles with the first modal, not at start.
T.Popup {
    id: popup
    objectName: "modalDialog"
    required property VFeedbackHost host
    property Component pageComponent
    property var pageProperties
    property var result
    // Steps aside (hidden, letting input through) while a page it opened is on screen.
    property bool suspended: false
    signal finished(var value)
    function finish(value) { result = value; close() }
    modal: !suspended
    enabled: !suspended
    opacity: suspended ? 0 : 1
    focus: true  // keys go to the modal, not to the page behind
    closePolicy: suspended ? T.Popup.NoAutoClose : T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    anchors.centerIn: parent
    width: KitRules.modalWidth(host.windowWidth)
    height: Math.min(implicitHeight, host.height - 32)
    padding: 0
    implicitHeight: contentHeight + topPadding + bottomPadding
    onClosed: finished(result)
    T.Overlay.modal: Rectangle { color: Qt.alpha(Theme.scrim, 0.32) }
    background: Item { PressBarrier {} }
    contentItem: Rectangle { // qmllint disable deferred-property-id
        id: frameBox
        radius: 15
        color: Theme.surface
        clip: true
        property Item page
        implicitHeight: page ? page.implicitHeight : 0
        Component.onCompleted: page = popup.host.createPage(popup, frameBox)
    }
}
