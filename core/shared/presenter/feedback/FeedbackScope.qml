import QtQuick
import Velmar.Presenter.Feedback

// Wraps the application's content. While the feedback overlay is open it covers the content
// with the screenshot to draw on and the sheet for the description.
Item {
    id: scope
    default property alias content: contentHost.data

    Item {
        id: contentHost
        objectName: "feedbackContent"
        anchors.fill: parent
    }
    Component.onCompleted: FeedbackOverlay.target = contentHost

    Loader {
        id: panelLoader
        objectName: "feedbackPanelLoader"
        anchors.fill: parent
        z: 1000
        active: FeedbackOverlay.opened
        // By address, so the overlay's controls compile when it first opens, not at start.
        source: "qrc:/Velmar/Presenter/Feedback/FeedbackPanel.qml"
        onLoaded: item.forceActiveFocus() // qmllint disable type
    }
}
