import QtQuick
import Velmar.Presenter

// VFeedbackHost's frame for narrow windows, and sheets asked as sheets: a bottom sheet that can
// take the full height, dragged down to close.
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
