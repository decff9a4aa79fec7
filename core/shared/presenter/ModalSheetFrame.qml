import QtQuick
import Velmar.Presenter
import Velmar.Theme

// VFeedbackHost's frame for narrow windows, and sheets asked as sheets: a bottom sheet that can
// take the full height, dragged down to close. It stands on the surface, top corners rounded (all
// four where the window is dialog-wide), as the kit's panels do, so a page that paints no
// background of its own does not show the dimmed page under it.
ModalFrame {
    id: sheet
    objectName: "bottomSheet"
    // Sheets on wide windows keep to a readable width, centred.
    property real maxWidth: Infinity
    width: Math.min(host.width, maxWidth)
    x: (host.width - width) / 2
    height: Math.min(implicitHeight, host.height)
    y: host.height - height + drag.offset
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
    background: Rectangle {
        objectName: "sheetSurface"
        radius: 15
        color: Theme.surface
        PressBarrier {}
        Rectangle {  // squares the bottom corners on narrow windows
            visible: !KitState.dialogWidth
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }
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
