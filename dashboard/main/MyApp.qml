import QtQuick
import QtQuick.Window
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Presenter.Feedback
import Velmar.Dashboard.Main

// The root view: the routed application inside the feedback overlay, with the toasts,
// dialogs and loading overlay drawn over it. Theme, brightness and text scale follow the
// settings store through the Theme singleton.
Item {
    id: root
    objectName: "myApp"
    anchors.fill: parent
    focus: true

    readonly property string title: "Velmar - Gestão"

    Binding {
        target: root.Window.window
        property: "title"
        value: root.title
        when: root.Window.window !== null
    }

    Component.onCompleted: Shell.attach(true)
    Component.onDestruction: Shell.attach(false)

    // Alt+Left and Escape go back through the router view's own shortcut: a second one on the same keys
    // would make both ambiguous, and neither would fire.

    FeedbackScope {
        id: scope
        anchors.fill: parent

        Item {
            id: content
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                color: Theme.surface
                Behavior on color { ColorAnimation { duration: 200 } }
            }
            RouterView {
                id: routerView
                objectName: "routerView"
                anchors.fill: parent
            }
        }
        VFeedbackHost {
            id: feedbackHost
            objectName: "feedbackHost"
            blurSource: content
            styled: root
        }
    }
}
