import QtQuick
import QtQuick.Templates as T
import Velmar.Presenter
import Velmar.Theme

// A modal sheet that slides up from the bottom of the window (at most 640 wide) and destroys
// itself once closed. The page's closeRequested() signal closes it; dragging it down too.
T.Popup {
    id: sheet
    property Component pageComponent
    property var pageProperties: ({})
    // No dimming barrier and no sheet background: the page draws its own.
    property bool transparent: false
    property real maxHeightShare: 0.92
    property Item page
    readonly property real windowHeight: parent ? parent.height : 0
    // How far the sheet is dragged down.
    property real dragOffset: 0

    parent: T.Overlay.overlay
    modal: true
    // Escape reaches the popup only while it holds the focus.
    focus: true
    dim: !transparent
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    padding: 0
    width: parent ? Math.min(parent.width, 640) : 0
    x: parent ? (parent.width - width) / 2 : 0
    height: Math.min(implicitHeight, windowHeight * maxHeightShare)
    y: windowHeight - height + dragOffset
    implicitHeight: page ? page.implicitHeight : 0

    T.Overlay.modal: Rectangle { color: sheet.transparent ? "transparent" : Qt.alpha(Theme.scrim, 0.32) }
    enter: Transition { NumberAnimation { property: "y"; from: sheet.windowHeight; to: sheet.windowHeight - sheet.height; duration: 250; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "y"; to: sheet.windowHeight; duration: 200; easing.type: Easing.InCubic } }
    // Made to be shown: the page goes in, the sheet opens, and it is gone once closed.
    Component.onCompleted: {
        if (sheet.pageComponent) {
            sheet.page = sheet.pageComponent.createObject(sheet.contentItem, sheet.pageProperties)
            if (sheet.page) {
                sheet.page.width = Qt.binding(() => sheet.contentItem.width)
                sheet.page.height = Qt.binding(() => sheet.contentItem.height)
                if (sheet.page.closeRequested) sheet.page.closeRequested.connect(() => sheet.close())
            }
        }
        open()
    }
    onClosed: destroy()

    background: Rectangle {
        visible: !sheet.transparent
        color: Theme.surface
        radius: 28
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 28; color: parent.color }
    }
    contentItem: Item {
        PressBarrier {}
        DragHandler {
            target: null
            xAxis.enabled: false
            onActiveChanged: if (!active) { if (sheet.dragOffset > 120) sheet.close(); sheet.dragOffset = 0 }
            onTranslationChanged: sheet.dragOffset = Math.max(0, translation.y)
        }
    }
}
