import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers

// The page of "/redirect": a moment of progress, then its target opens in its place.
Page {
    id: page

    required property var query

    background: Rectangle { color: Theme.surface }

    VBusyIndicator {
        anchors.centerIn: parent
        running: true
    }

    CustomRedirectController {
        id: redirect
        query: page.query
        shown: page.StackView.status === StackView.Active || page.StackView.status === StackView.Activating
    }

    Component.onCompleted: redirect.start()
}
