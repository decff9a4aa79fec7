import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Containers

// An uploaded image over the whole window: pan, pinch and wheel zoom (1 to 3 times), double
// tap to 3 times about the tapped point, and the zoom and close bars.
Rectangle {
    id: root
    property string imageUrl
    property alias url: root.imageUrl
    readonly property alias zoom: zoomState
    property bool showsClose: true     // false where the host frame has its own close button
    signal closeRequested()
    color: "black"

    ImageZoom { id: zoomState }

    Item {
        id: viewport
        objectName: "viewport"
        anchors.fill: parent
        clip: true
        ImageNetwork {
            id: picture
            objectName: "viewerImage"
            anchors.fill: parent
            url: root.imageUrl
            fit: Image.PreserveAspectFit
            transform: Matrix4x4 { matrix: zoomState.matrix }
        }
        DragHandler {
            id: drag
            target: null
            property point last
            onActiveChanged: last = centroid.position
            onCentroidChanged: if (active) {
                zoomState.pan(centroid.position.x - last.x, centroid.position.y - last.y)
                last = centroid.position
            }
        }
        PinchHandler {
            target: null
            property real last: 1
            onActiveChanged: last = 1
            onActiveScaleChanged: {
                zoomState.scaleAbout(activeScale / last, centroid.position.x, centroid.position.y)
                last = activeScale
            }
        }
        WheelHandler {
            onWheel: (event) => zoomState.scaleAbout(event.angleDelta.y > 0 ? 1.1 : 1 / 1.1, event.x, event.y)
        }
        TapHandler {
            onPressedChanged: if (pressed) zoomState.tapDown(point.position.x, point.position.y)
            onDoubleTapped: zoomState.doubleTap()
        }
    }

    GlassContainer {
        objectName: "zoomBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        leftPadding: 6; rightPadding: 6; topPadding: 4; bottomPadding: 4
        color: Qt.alpha(Theme.surface, 0.2)
        backdrop: viewport
        Row {
            GlyphButton { objectName: "zoomMinus"; icon: "EvaIcons.minus"; onClicked: zoomState.zoom(0.9, viewport.width, viewport.height) }
            GlyphButton { objectName: "zoomReset"; icon: "EvaIcons.minimize"; onClicked: zoomState.reset() }
            GlyphButton { objectName: "zoomPlus"; icon: "EvaIcons.plus"; onClicked: zoomState.zoom(1.1, viewport.width, viewport.height) }
        }
    }
    GlassContainer {
        visible: root.showsClose
        x: 16; y: 16
        leftPadding: 6; rightPadding: 6; topPadding: 4; bottomPadding: 4
        color: Qt.alpha(Theme.surface, 0.3)
        backdrop: viewport
        GlyphButton { objectName: "closeViewer"; icon: "EvaIcons.close"; onClicked: root.closeRequested() }
    }
}
