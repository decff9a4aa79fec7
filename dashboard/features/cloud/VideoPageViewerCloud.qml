import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Presenter.Components
import Velmar.Dashboard.Cloud

// A drive video: paused at start; a tap shows or hides the controls (seek bar, 10-second
// jumps, speed and volume panels).
Rectangle {
    id: root
    required property var file
    objectName: "videoViewer"
    readonly property alias controller: ctrl
    color: "black"

    VideoPageViewerCloudState { id: ctrl; file: root.file; videoSink: surface.videoSink }
    Component.onCompleted: ctrl.initializeVideoPlayer()

    VBusyIndicator { anchors.centerIn: parent; running: !ctrl.ready; visible: running; color: "white" }

    VideoSurface {
        id: surface
        objectName: "videoSurface"
        anchors.centerIn: parent
        visible: ctrl.ready
        width: Math.min(parent.width, parent.height * ctrl.aspectRatio)
        height: width / ctrl.aspectRatio
    }
    VText {
        objectName: "videoError"
        visible: ctrl.errorText !== ""
        anchors.centerIn: parent
        width: parent.width - 48
        textAlign: Text.AlignHCenter
        text: ctrl.errorText
        color: Theme.onSurface
    }

    component Chip: Rectangle {
        id: chip
        property string icon
        property string label
        signal clicked()
        implicitWidth: chipRow.implicitWidth + 20
        implicitHeight: 32
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.5)
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 4
            KitGlyph { anchors.verticalCenter: parent.verticalCenter; name: chip.icon; size: 18; color: "white" }
            VText { anchors.verticalCenter: parent.verticalCenter; text: chip.label; color: "white"; font.pixelSize: VType.px(13) }
        }
        // Keeps the press from the overlay, whose tap would hide the controls as well.
        TapTarget { keepsPress: true; radius: 19; onActivated: chip.clicked() }
    }

    // A tap beside the controls, or Enter or Space while Tab holds the view, shows or hides them;
    // it lies under the overlay so its focus mark stays seen while the controls are hidden.
    TapTarget {
        objectName: "controlsToggle"
        visible: overlay.visible
        onActivated: ctrl.toggleControls()
    }

    Item {
        id: overlay
        objectName: "controlsOverlay"
        anchors.fill: parent
        visible: ctrl.ready
        opacity: ctrl.controlsShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: controls.height + 48
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Qt.rgba(0, 0, 0, 0.7) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.9) }
            }
        }
        Column {
            id: controls
            enabled: ctrl.controlsShown
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            spacing: 16
            Column {
                width: parent.width
                Slider {
                    objectName: "seekBar"
                    width: parent.width
                    from: 0
                    to: Math.max(1, ctrl.duration)
                    value: ctrl.position
                    onMoved: ctrl.seekTo(Math.floor(value))
                }
                Item {
                    width: parent.width
                    height: 16
                    VText { objectName: "positionText"; text: ctrl.positionText; color: "white"; font.pixelSize: VType.px(12) }
                    VText { objectName: "durationText"; anchors.right: parent.right; text: ctrl.durationText; color: "white"; font.pixelSize: VType.px(12) }
                }
            }
            RowLayout {
                width: parent.width
                spacing: 8
                GlyphButton { icon: "EvaIcons.rewindLeft"; size: 28; color: "white"; onClicked: ctrl.skipBackward() }
                Rectangle {
                    objectName: "playPause"
                    Layout.preferredWidth: 56; Layout.preferredHeight: 56; radius: 28
                    color: Theme.primary
                    KitGlyph { anchors.centerIn: parent; size: 32; color: Theme.onPrimary
                               name: ctrl.playing ? "EvaIcons.pauseCircle" : "EvaIcons.playCircle" }
                    TapTarget { keepsPress: true; radius: 31; onActivated: ctrl.togglePlayPause() }
                }
                GlyphButton { icon: "EvaIcons.rewindRight"; size: 28; color: "white"; onClicked: ctrl.skipForward() }
                Item { Layout.fillWidth: true }
                Chip { objectName: "speedChip"; icon: "Icons.speed"; label: ctrl.speedText; onClicked: ctrl.toggleSpeedPanel() }
                Chip { objectName: "volumeChip"; icon: ctrl.volumeIcon; label: ctrl.volumeText; onClicked: ctrl.toggleVolumePanel() }
            }
        }

        GlassContainer {
            objectName: "volumePanel"
            visible: ctrl.volumePanelOpen
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 100
            padding: 16
            color: Qt.rgba(0, 0, 0, 0.3)
            backdrop: surface
            Column {
                spacing: 8
                VText { text: "Volume"; color: "white"; font.bold: true }
                Row {
                    spacing: 4
                    KitGlyph { anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.volumeDown"; size: 18; color: "white" }
                    Slider { objectName: "volumeSlider"; width: 120; from: 0; to: 1; value: ctrl.volume; onMoved: ctrl.setVolume(value) }
                    KitGlyph { anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.volumeUp"; size: 18; color: "white" }
                }
                VText { text: ctrl.volumeText; color: "white" }
            }
        }
        GlassContainer {
            objectName: "speedPanel"
            visible: ctrl.speedPanelOpen
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 100
            padding: 16
            color: Qt.rgba(0, 0, 0, 0.3)
            backdrop: surface
            Column {
                spacing: 8
                VText { text: "Velocidade"; color: "white"; font.bold: true }
                Row {
                    spacing: 4
                    KitGlyph { anchors.verticalCenter: parent.verticalCenter; name: "Icons.speed"; size: 18; color: "white" }
                    Slider { objectName: "speedSlider"; width: 120; from: 0.5; to: 2.0; stepSize: 0.1; snapMode: Slider.SnapAlways
                             value: ctrl.speed; onMoved: ctrl.setSpeed(value) }
                }
                VText { text: ctrl.speedText; color: "white" }
            }
        }
    }
}
