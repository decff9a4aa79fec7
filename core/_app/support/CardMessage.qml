import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.App.Support

// One text of a chat: the person's on the right in the primary colour, the assistant's on the
// left under its label. Press and hold (or a right click) opens "Ler em voz alta" / "Copiar";
// while a reading is on, the panel under the bubble pauses, stops and changes speed and pitch.
Item {
    id: root
    property string senderLabel
    property string text
    property bool mine: false
    readonly property color ink: mine ? Theme.onPrimary : Theme.onSecondaryContainer
    readonly property alias speech: bubbleState

    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + 8

    CardMessageController { id: bubbleState; text: root.text }

    Column {
        id: column
        y: 4
        x: 20
        width: root.width - 40
        spacing: 8

        Rectangle {
            id: bubble
            objectName: "messageBubble"
            anchors.right: root.mine ? parent.right : undefined
            width: Math.min(column.width, Math.max(KitState.windowWidth, root.width) * 0.85, content.implicitWidth + 32)
            implicitHeight: content.implicitHeight + 24
            radius: 12
            color: root.mine ? Theme.primary : Theme.secondaryContainer

            Column {
                id: content
                x: 16; y: 12
                width: bubble.width - 32
                spacing: 8
                readonly property real implicitWidth: Math.max(header.visible ? header.implicitWidth : 0, body.implicitWidth)
                Row {
                    id: header
                    visible: !root.mine
                    spacing: 10
                    MaterialGlyph { name: "auto_awesome"; size: 18; color: root.ink }
                    VText { text: root.senderLabel; color: root.ink; font.pixelSize: VType.titleMedium; font.bold: true }
                }
                RichTextView {
                    id: body
                    objectName: "messageText"
                    width: parent.width
                    source: bubbleState.shownText
                    color: root.ink
                    linkColor: root.ink
                    headingSizes: [VType.headlineLarge, VType.headlineMedium, VType.headlineSmall,
                                   VType.titleLarge, VType.titleMedium, VType.titleSmall]
                    bodySize: VType.bodyMedium
                }
            }
            TapHandler {
                acceptedButtons: Qt.LeftButton
                onLongPressed: menu.popup()
            }
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: menu.popup()
            }
        }

        Rectangle {
            objectName: "speechPanel"
            visible: bubbleState.panelOpen
            width: parent.width
            implicitHeight: panel.implicitHeight + 32
            radius: 16
            color: Theme.surface
            border.color: Qt.alpha(Theme.shadow, 0.12)
            ColumnLayout {
                id: panel
                x: 16; y: 16
                width: parent.width - 32
                spacing: 8
                RowLayout {
                    VToolButton {
                        objectName: "playPauseButton"
                        contentItem: MaterialGlyph { name: bubbleState.speaking ? "pause" : "play_arrow"; color: Theme.primary }
                        onClicked: bubbleState.speak()
                    }
                    Item { Layout.fillWidth: true }
                    VToolButton {
                        objectName: "stopButton"
                        contentItem: MaterialGlyph { name: "stop"; color: Theme.error }
                        onClicked: bubbleState.stop()
                    }
                }
                RowLayout {
                    MaterialGlyph { name: "speed"; size: 20 }
                    Slider {
                        objectName: "rateSlider"
                        Layout.fillWidth: true
                        from: 0.5; to: 2.0; stepSize: 0.05
                        value: bubbleState.speechRate
                        onMoved: bubbleState.updateSpeechRate(value)
                    }
                    VText { text: bubbleState.speechRateLabel; font.pixelSize: VType.bodyMedium }
                }
                RowLayout {
                    MaterialGlyph { name: "graphic_eq"; size: 20 }
                    Slider {
                        objectName: "pitchSlider"
                        Layout.fillWidth: true
                        from: 0.5; to: 2.0; stepSize: 0.05
                        value: bubbleState.pitch
                        onMoved: bubbleState.updatePitch(value)
                    }
                    VText { text: bubbleState.pitchLabel; font.pixelSize: VType.bodyMedium }
                }
            }
        }
    }

    Menu {
        id: menu
        MenuItem {
            objectName: "readAloudItem"
            text: bubbleState.speaking ? "Pausar" : "Ler em voz alta"
            icon.name: bubbleState.speaking ? "media-playback-pause" : "audio-volume-high"
            onTriggered: bubbleState.speak()
        }
        MenuItem {
            objectName: "copyItem"
            text: "Copiar"
            icon.name: "edit-copy"
            onTriggered: bubbleState.copy()
        }
    }
}
