import QtQuick
import QtQuick.Controls
import QtMultimedia
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Explore

// "/app/explore/short/:id": the short as one full-screen story under a timed progress bar.
Rectangle {
    id: page
    objectName: "shortExplorePage"
    required property var record
    color: "black"

    ShortExplorePageController { id: ctrl; record: page.record }

    MediaPlayer {
        id: player
        source: ctrl.source
        videoOutput: surface.videoSink
        audioOutput: AudioOutput {}
        onDurationChanged: ctrl.videoLength(player.duration) // qmllint disable type
        onErrorOccurred: (error, message) => ctrl.videoFailed()
        Component.onCompleted: play()
    }

    Column {
        id: top
        width: parent.width
        topPadding: 2
        spacing: 6
        // The story's progress: it fills over the story's length, then the page goes back.
        Rectangle {
            x: 8
            width: parent.width - 16
            height: 3
            radius: 1.5
            color: Qt.rgba(1, 1, 1, 0.35)
            Rectangle {
                id: progress
                objectName: "storyProgress"
                height: parent.height
                radius: parent.radius
                color: "white"
                NumberAnimation on width {
                    id: story
                    running: ctrl.storyMs > 0
                    from: 0
                    to: progress.parent.width
                    duration: Math.max(1, ctrl.storyMs)
                    onFinished: ctrl.storyEnded()
                }
            }
        }
        Row {
            x: 8
            spacing: 8
            ToolButton {
                objectName: "shortClose"
                padding: 0
                background: null
                contentItem: VIcon { name: "EvaIcons.close"; size: 24; color: "white" }
                onClicked: ctrl.close()
            }
            Text { anchors.verticalCenter: parent.verticalCenter; text: ctrl.title; color: "white"; font.bold: true }
        }
    }

    VideoSurface {
        id: surface
        anchors.top: top.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        fillMode: VideoSurface.PreserveAspectFit
        DragHandler {
            id: swipe
            target: null
            onActiveChanged: if (!active) ctrl.dragEnded(translation.x, translation.y)
        }
    }
}
