import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Dashboard.Cloud

// A drive audio file: play and pause, 10-second jumps, seek bar, volume and speed.
Item {
    id: root
    required property var file
    objectName: "audioViewer"
    readonly property alias controller: ctrl

    AudioPageViewerCloudState { id: ctrl; file: root.file }
    Component.onCompleted: ctrl.initializeAudio()

    Rectangle {
        id: backdrop
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.primaryContainer }
            GradientStop { position: 1; color: Theme.surface }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, content.implicitHeight + 160)
        clip: true
        Column {
            id: content
            width: Math.min(root.width - 32, 580)
            x: (root.width - width) / 2
            y: Math.max(80, (parent.height - implicitHeight) / 2)
            spacing: 40

            GlassContainer {
                width: parent.width
                padding: 24
                color: Qt.alpha(Theme.surface, 0.3)
                backdrop: backdrop
                Column {
                    width: parent.width
                    spacing: 12
                    Item {
                        width: parent.width
                        height: positionLabel.implicitHeight
                        VText { id: positionLabel; objectName: "positionText"; text: ctrl.positionText; font.pixelSize: VType.px(14) }
                        VText { objectName: "durationText"; anchors.right: parent.right; text: ctrl.durationText; font.pixelSize: VType.px(14) }
                    }
                    Slider {
                        objectName: "seekBar"
                        width: parent.width
                        from: 0
                        to: Math.max(1, ctrl.duration)
                        value: ctrl.position
                        onMoved: ctrl.seekTo(Math.floor(value))
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 24
                        GlyphButton { anchors.verticalCenter: parent.verticalCenter; objectName: "skipBackward"; icon: "EvaIcons.rewindLeft"; size: 32; onClicked: ctrl.skipBackward() }
                        Rectangle {
                            objectName: "playPause"
                            width: 80; height: 80; radius: 40
                            color: Theme.primary
                            KitGlyph { anchors.centerIn: parent; size: 48; color: Theme.onPrimary
                                       name: ctrl.playing ? "EvaIcons.pauseCircle" : "EvaIcons.playCircle" }
                            TapTarget { radius: 43; onActivated: ctrl.togglePlayPause() }
                        }
                        GlyphButton { anchors.verticalCenter: parent.verticalCenter; objectName: "skipForward"; icon: "EvaIcons.rewindRight"; size: 32; onClicked: ctrl.skipForward() }
                    }
                }
            }

            GlassContainer {
                width: parent.width
                padding: 24
                color: Qt.alpha(Theme.surface, 0.3)
                backdrop: backdrop
                Column {
                    width: parent.width
                    spacing: 8
                    Row {
                        width: parent.width
                        spacing: 8
                        KitGlyph { anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.volumeDown"; color: Theme.onSurface }
                        Slider {
                            objectName: "volumeSlider"
                            width: parent.width - 64
                            from: 0; to: 1
                            value: ctrl.volume
                            onMoved: ctrl.setVolume(value)
                        }
                        KitGlyph { anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.volumeUp"; color: Theme.onSurface }
                    }
                    Row {
                        width: parent.width
                        spacing: 8
                        KitGlyph { anchors.verticalCenter: parent.verticalCenter; name: "Icons.speed"; color: Theme.onSurface }
                        Slider {
                            objectName: "speedSlider"
                            width: parent.width - 96
                            from: 0.5; to: 2.0; stepSize: 0.1
                            snapMode: Slider.SnapAlways
                            value: ctrl.speed
                            onMoved: ctrl.setSpeed(value)
                        }
                        VText { objectName: "speedText"; anchors.verticalCenter: parent.verticalCenter; text: ctrl.speedText }
                    }
                }
            }
        }
    }
}
