import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtMultimedia
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Explore

// "/app/explore/video/:id": the tutorial with play and pause, seek, speed, mute and full screen.
Item {
    id: page
    objectName: "videoExplorePage"
    required property var record

    readonly property alias controller: ctrl
    VideoExplorePageController { id: ctrl; record: page.record }

    MediaPlayer {
        id: player
        source: ctrl.source
        videoOutput: surface.videoSink
        audioOutput: AudioOutput { id: audio }
        playbackRate: ctrl.speed
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.LoadedMedia || mediaStatus === MediaPlayer.BufferedMedia) ctrl.videoLoaded()
            if (mediaStatus === MediaPlayer.InvalidMedia) ctrl.videoFailed(errorString)
        }
        onErrorOccurred: (error, message) => ctrl.videoFailed(message)
        Component.onCompleted: play()
    }
    // Leaving full screen when the page goes.
    Component.onDestruction: if (Window.window && Window.window.visibility === Window.FullScreen) Window.window.showNormal()

    VScaffold {
        anchors.fill: parent
        backgroundColor: "#424242"
        appBar: VAppBar {
            backgroundColor: "#424242"
            foregroundColor: "white"  // the back arrow, on the player's dark bar
            titleItem: Component { Text { text: ctrl.title; color: "white"; font.pixelSize: VType.titleLarge; elide: Text.ElideRight } }
        }
        body: Item {
            VBusyIndicator {
                objectName: "videoLoading"
                anchors.centerIn: parent
                visible: !ctrl.ready
                running: visible
            }
            ColumnLayout {
                anchors.fill: parent
                visible: ctrl.ready
                spacing: 0
                VideoSurface {
                    id: surface
                    objectName: "videoSurface"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    fillMode: VideoSurface.PreserveAspectFit
                    TapHandler { onTapped: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play() }
                    Text {
                        objectName: "videoPlaybackError"
                        anchors.centerIn: parent
                        visible: ctrl.playbackError !== ""
                        text: ctrl.playbackError
                        color: "white"
                    }
                }
                // Desktop control set, of the kit's buttons: Enter presses them and a ring
                // shows where the keyboard is.
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 56
                    color: Qt.rgba(0, 0, 0, 0.55)
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 4
                        VToolButton {
                            objectName: "videoPlayPause"
                            contentItem: VIcon {
                                name: player.playbackState === MediaPlayer.PlayingState ? "EvaIcons.pauseCircle" : "EvaIcons.playCircle"
                                color: "white"
                            }
                            onClicked: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
                        }
                        // Once played through, the clock stands at the length, whatever the last frame's time.
                        Text {
                            objectName: "videoPosition"
                            text: ctrl.timeText(player.mediaStatus === MediaPlayer.EndOfMedia ? player.duration : player.position) // qmllint disable type
                            color: "white"
                        }
                        Slider {
                            objectName: "videoSeek"
                            Layout.fillWidth: true
                            from: 0
                            to: Math.max(1, player.duration) // qmllint disable type
                            value: player.position // qmllint disable type
                            enabled: player.seekable
                            onMoved: player.setPosition(value)
                        }
                        Text { text: ctrl.timeText(player.duration); color: "white" } // qmllint disable type
                        VToolButton {
                            objectName: "videoSpeed"
                            contentItem: Text {
                                text: ctrl.speed + "x"
                                color: "white"
                                font.pixelSize: VType.labelLarge
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            onClicked: speedMenu.open()
                            Menu {
                                id: speedMenu
                                MenuItem { text: "Velocidade"; enabled: false }
                                Repeater {
                                    model: ctrl.speeds
                                    MenuItem {
                                        required property var modelData
                                        text: modelData === 1 ? "Normal" : modelData + "x"
                                        checkable: true
                                        checked: ctrl.speed === modelData
                                        onTriggered: ctrl.speed = modelData
                                    }
                                }
                                MenuItem { text: "Cancelar"; onTriggered: speedMenu.close() }
                            }
                        }
                        VToolButton {
                            objectName: "videoMute"
                            contentItem: VIcon { name: audio.muted ? "EvaIcons.volumeOff" : "EvaIcons.volumeUp"; color: "white" }
                            onClicked: audio.muted = !audio.muted
                        }
                        VToolButton {
                            objectName: "videoFullScreen"
                            contentItem: VIcon {
                                name: Window.window && Window.window.visibility === Window.FullScreen ? "EvaIcons.collapse" : "EvaIcons.expand"
                                color: "white"
                            }
                            onClicked: {
                                const w = Window.window
                                if (!w) return
                                if (w.visibility === Window.FullScreen) w.showNormal()
                                else w.showFullScreen()
                            }
                        }
                    }
                }
            }
        }
    }
}
