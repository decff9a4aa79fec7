import QtQuick
import QtQuick.Templates as T
import Velmar.Presenter
import Velmar.Theme

// VFeedbackHost's frame for narrow windows, and sheets asked as sheets: a bottom sheet that can
// take the full height, dragged down to close. Its own file, so it compiles with the first
// sheet, not at start.
T.Popup {
    id: sheet
    objectName: "bottomSheet"
    required property VFeedbackHost host
    property Component pageComponent
    property var pageProperties
    property var result
    // Sheets on wide windows keep to a readable width, centred.
    property real maxWidth: Infinity
    // Steps aside (hidden, letting input through) while a page it opened is on screen.
    property bool suspended: false
    signal finished(var value)
    function finish(value) { result = value; close() }
    modal: !suspended
    enabled: !suspended
    opacity: suspended ? 0 : 1
    focus: true  // keys go to the modal, not to the page behind
    closePolicy: suspended ? T.Popup.NoAutoClose : T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    width: Math.min(host.width, maxWidth)
    x: (host.width - width) / 2
    height: Math.min(implicitHeight, host.height)
    y: host.height - height + drag.offset
    padding: 0
    implicitHeight: contentHeight + topPadding + bottomPadding
    onClosed: finished(result)
    T.Overlay.modal: Rectangle { color: Qt.alpha(Theme.scrim, 0.32) }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
    background: Item { PressBarrier {} }
    contentItem: Item { // qmllint disable deferred-property-id
        id: sheetBox
        property Item page
        implicitHeight: page ? page.implicitHeight : 0
        Component.onCompleted: page = sheet.host.createPage(sheet, sheetBox)
        DragHandler {
            target: null
            xAxis.enabled: false
            onActiveChanged: if (!active) { if (drag.offset > 100) sheet.finish(undefined); drag.offset = 0 }
            onTranslationChanged: drag.offset = Math.max(0, translation.y)
        }
        QtObject { id: drag; property real offset: 0 }
    }
}
