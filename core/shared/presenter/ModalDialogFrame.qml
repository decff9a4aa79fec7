import QtQuick
import Velmar.Presenter
import Velmar.Theme

// VFeedbackHost's frame for modal pages on wide windows: a dialog half the window wide (at
// least 470), clipped to 15.
ModalFrame {
    id: popup
    objectName: "modalDialog"
    anchors.centerIn: parent
    width: KitRules.modalWidth(host.windowWidth)
    height: Math.min(implicitHeight, host.height - 32)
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
