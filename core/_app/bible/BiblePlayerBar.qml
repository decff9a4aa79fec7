import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter

// The reading-aloud bar over the bottom of the reader: book, verse, the step, play and
// open-or-close buttons, and in its full form the speed and pitch sliders.
Rectangle {
    id: bar
    required property var controller
    implicitHeight: content.implicitHeight + 40
    radius: 24
    color: Qt.alpha(Theme.surfaceContainerLowest, 0.12 + 0.75)
    border.width: 2
    border.color: Qt.rgba(1, 1, 1, 0.25)

    component PlayerButton: ToolButton {
        id: playerButton
        property string glyph
        property color tint: Theme.onSurface
        contentItem: VIcon { name: playerButton.glyph; size: 24; color: playerButton.tint }
    }

    ColumnLayout {
        id: content
        x: 20; y: 20
        width: parent.width - 40
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                VText { Layout.fillWidth: true; text: bar.controller.bookName; font.bold: true; font.pixelSize: VType.titleMedium; maxLines: 1 }
                VText { Layout.fillWidth: true; objectName: "playerVerse"; text: "Versículo " + (bar.controller.currentVerseIndex + 1) }
            }
            PlayerButton { objectName: "previousVerse"; glyph: "EvaIcons.skipBackOutline"; onClicked: bar.controller.previousVerse() }
            PlayerButton {
                objectName: "playPause"
                glyph: bar.controller.isPlaying ? "EvaIcons.pauseCircleOutline" : "EvaIcons.playCircleOutline"
                onClicked: bar.controller.togglePlay()
            }
            PlayerButton {
                objectName: "nextVerse"
                glyph: "EvaIcons.skipForwardOutline"
                tint: Theme.onSecondaryContainer
                background: Rectangle { radius: width / 2; color: Theme.secondaryContainer }
                onClicked: bar.controller.nextVerse()
            }
            PlayerButton {
                objectName: "openClosePlayer"
                glyph: bar.controller.isPlayerOpen ? "EvaIcons.chevronDownOutline" : "EvaIcons.chevronUpOutline"
                tint: Theme.error
                onClicked: bar.controller.togglePlayer()
            }
        }
        VText {
            visible: bar.controller.speechMessage !== ""
            Layout.fillWidth: true
            text: bar.controller.speechMessage
            color: Theme.error
        }
        RowLayout {
            objectName: "speedRow"
            visible: bar.controller.fullPlayerShown
            Layout.fillWidth: true
            VIcon { name: "Icons.speed"; size: 20 }
            Item { width: 8 }
            Slider {
                objectName: "speedSlider"
                Layout.fillWidth: true
                from: 0.5; to: 2.0; stepSize: 0.05
                value: bar.controller.speechRate
                onMoved: bar.controller.updateSpeechRate(value)
            }
            VText { text: bar.controller.rateLabel(bar.controller.speechRate) }
        }
        RowLayout {
            objectName: "pitchRow"
            visible: bar.controller.fullPlayerShown
            Layout.fillWidth: true
            VIcon { name: "EvaIcons.musicOutline"; size: 20 }
            Item { width: 8 }
            Slider {
                objectName: "pitchSlider"
                Layout.fillWidth: true
                from: 0.5; to: 2.0; stepSize: 0.05
                value: bar.controller.pitch
                onMoved: bar.controller.updatePitch(value)
            }
            VText { text: bar.controller.pitch.toFixed(1) }
        }
    }
}
