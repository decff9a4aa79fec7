import QtQuick
import QtWebEngine

// The online viewer's page in a web view, reporting its events to the document viewer. Every
// navigation is allowed; a certificate that fails the platform's checks cancels the connection
// (the web view's default, left as it is).
Item {
    id: root
    required property url url
    signal loadStarted()
    signal loadStopped()
    signal loadFailed(string description)
    signal progress(int percent)

    WebEngineView {
        id: web
        objectName: "webView"
        anchors.fill: parent
        url: root.url
        onLoadingChanged: function (info) {
            if (info.status === WebEngineView.LoadStartedStatus) root.loadStarted()
            else if (info.status === WebEngineView.LoadFailedStatus) root.loadFailed(info.errorString)
            else root.loadStopped()
        }
        onLoadProgressChanged: root.progress(web.loadProgress)
    }
}
