import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Metronome

// "/app/metronome": tempo, beats of the bar, tap tempo and the advanced settings.
VScaffold {
    id: page
    objectName: "metronomePage"
    required property var query

    MetronomePageController {
        id: met
        query: page.query
        onAccentPulse: pulse.restart()
        onTickPulse: bounce.restart()
    }
    Component.onCompleted: met.initMetronome()

    // − and +: a grey disc with the sign, 36 across in the 48 it takes.
    component BpmStepButton: VButton {
        id: step
        property string sign
        enabled: !met.isLocked
        margin: 6
        horizontalPadding: 0
        verticalPadding: 0
        minimumHeight: 36
        implicitWidth: 48
        backgroundColor: Theme.surfaceContainerHighest
        foregroundColor: Theme.onSurface
        child: Component { VText { text: step.sign; textAlign: Text.AlignHCenter; color: step.colors.text; font.pixelSize: 24 } }
    }

    property real pulseScale: 1.0
    property real beatScale: 1.0
    SequentialAnimation {
        id: pulse
        NumberAnimation { target: page; property: "pulseScale"; to: 1.1; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { target: page; property: "pulseScale"; to: 1.0; duration: 200; easing.type: Easing.InOutQuad }
    }
    SequentialAnimation {
        id: bounce
        NumberAnimation { target: page; property: "beatScale"; to: 1.2; duration: 100; easing.type: Easing.OutQuad }
        NumberAnimation { target: page; property: "beatScale"; to: 1.0; duration: 100; easing.type: Easing.OutQuad }
    }

    appBar: VAppBar {
        title: "Metrônomo"
        VToolButton {
            objectName: "lockButton"
            contentItem: VIcon { name: met.isLocked ? "EvaIcons.lockOutline" : "EvaIcons.unlockOutline"; size: 22 }
            onClicked: met.toggleLock()
        }
    }

    body: VScrollView {
        id: scroll
        ColumnLayout {
            width: parent.width
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                Layout.preferredHeight: 380
                ColumnLayout {
                    Layout.fillWidth: true
                    // Its children are centred, not stretched, so without this the column stays
                    // as narrow as they are and the row hugs the left edge on a wide window.
                    Layout.maximumWidth: Infinity
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 12
                    VText { Layout.alignment: Qt.AlignHCenter; text: "BPM" }
                    VText { objectName: "bpmValue"; Layout.alignment: Qt.AlignHCenter; text: met.bpm; font.bold: true; font.pixelSize: 48 }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 20
                        BpmStepButton { objectName: "minusBpm"; sign: "−"; onClicked: met.adjustBpm(-1) }
                        Rectangle {
                            id: playButton
                            objectName: "playButton"
                            property bool hovering: false
                            property bool pressed: false
                            width: 100; height: 100
                            radius: hovering || pressed ? 16 : 32
                            scale: page.pulseScale * page.beatScale
                            color: met.isAccentBeat ? Theme.primary : Theme.secondaryContainer
                            Behavior on radius { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                            Behavior on color { ColorAnimation { duration: 200 } }
                            VIcon {
                                anchors.centerIn: parent
                                name: met.isPlaying ? "EvaIcons.pauseCircleOutline" : "EvaIcons.playCircleOutline"
                                size: 50
                                color: met.isAccentBeat ? Theme.onPrimary : Theme.onSecondaryContainer
                            }
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: playButton.hovering = true
                                onExited: playButton.hovering = false
                                onPressed: playButton.pressed = true
                                onReleased: playButton.pressed = false
                                onCanceled: playButton.pressed = false
                                onClicked: met.togglePlayPause()
                            }
                            KeyTapTarget { radius: parent.radius + 3; onActivated: met.togglePlayPause() }
                        }
                        BpmStepButton { objectName: "plusBpm"; sign: "+"; onClicked: met.adjustBpm(1) }
                    }
                    Row {
                        objectName: "beatRow"
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 10
                        Repeater {
                            model: met.beatsPerBar
                            delegate: Rectangle {
                                id: beat
                                required property int index
                                readonly property bool skipped: { met.skipBeats; return met.isBeatSkipped(index) }
                                readonly property color tone: index === 0 ? Theme.primary : Theme.secondaryContainer
                                objectName: "beat" + index
                                width: 20; height: 20; radius: 10
                                border.width: 2
                                border.color: skipped ? Theme.outlineVariant : tone
                                color: skipped ? Theme.outlineVariant : (met.isPlaying && met.currentBeat === index ? tone : "transparent")
                                Behavior on color { ColorAnimation { duration: 150 } }
                                VIcon { anchors.centerIn: parent; visible: parent.skipped; name: "EvaIcons.minus"; size: 16 }
                                MouseArea { anchors.fill: parent; enabled: !met.isLocked; onClicked: met.toggleBeat(index) }
                                KeyTapTarget { enabled: !met.isLocked; radius: 13; onActivated: met.toggleBeat(beat.index) }
                            }
                        }
                    }
                    VText {
                        visible: met.silent
                        Layout.alignment: Qt.AlignHCenter
                        text: "Sons do metrônomo indisponíveis neste computador."
                        color: Theme.error
                    }
                }
                Slider {
                    id: bpmSlider
                    objectName: "bpmSlider"
                    orientation: Qt.Vertical
                    Layout.fillHeight: true
                    from: 30; to: 300
                    stepSize: (300 - 30) / 269
                    enabled: !met.isLocked
                    value: met.bpm
                    onMoved: met.setBpmFromSlider(value)
                    // Round the handle, which the arrow keys move.
                    Item { anchors.fill: bpmSlider.handle; FocusRing { shown: bpmSlider.visualFocus; radius: height / 2 } }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 16; Layout.rightMargin: 16
                implicitHeight: panelRow.implicitHeight + 24
                radius: 16
                color: met.isLocked ? Theme.surfaceContainerHigh : Theme.surfaceContainerLowest
                RowLayout {
                    id: panelRow
                    x: 12; y: 12
                    width: parent.width - 24
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.maximumWidth: 250
                        implicitWidth: tapTexts.implicitWidth + 32
                        implicitHeight: tapTexts.implicitHeight + 16
                        radius: 8
                        color: Qt.alpha(Theme.onSurface, !tapTempoTarget.enabled ? 0 : tapTempoTarget.pressed ? 0.12 : tapHover.hovered ? 0.06 : 0)
                        opacity: enabled ? 1 : 0.5
                        enabled: !met.isLocked
                        HoverHandler { id: tapHover }
                        TapTarget { id: tapTempoTarget; objectName: "tapTempo"; keepsPress: true; radius: parent.radius + 3; onActivated: met.tapTempo() }
                        ColumnLayout {
                            id: tapTexts
                            x: 16; y: 8
                            width: parent.width - 32
                            VText { Layout.alignment: Qt.AlignHCenter; text: "Tap BPM"; font.bold: true }
                            VText {
                                Layout.fillWidth: true
                                textAlign: Text.AlignHCenter
                                text: "Toque aqui 3x no ritmo da música para descobrir o BPM"
                                font.pixelSize: VType.bodySmall
                            }
                        }
                    }
                    Rectangle { width: 1; Layout.fillHeight: true; color: Theme.outlineVariant }
                    ColumnLayout {
                        Layout.fillWidth: true
                        VText { text: "Compasso" }
                        ComboBox {
                            id: timeSignature
                            objectName: "timeSignature"
                            Layout.fillWidth: true
                            enabled: !met.isLocked
                            model: met.timeSignatures
                            textRole: "label"
                            valueRole: "value"
                            currentIndex: met.beatsPerBar - 2
                            onActivated: met.chooseTimeSignature(currentValue)
                            // The style draws its box into a shadow layer that would cut a ring
                            // inside it away, so the mark lies over the box instead.
                            Item { anchors.fill: timeSignature.background; FocusRing { shown: timeSignature.visualFocus; radius: 5 } }
                        }
                    }
                }
            }

            Rectangle {
                id: advanced
                property bool open: false
                Layout.fillWidth: true
                Layout.leftMargin: 16; Layout.rightMargin: 16; Layout.bottomMargin: 16
                implicitHeight: advancedColumn.implicitHeight + 16
                radius: 16
                color: Theme.surfaceContainerLowest
                ColumnLayout {
                    id: advancedColumn
                    x: 12; y: 8
                    width: parent.width - 24
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: advancedRow.implicitHeight + 24
                        radius: 8
                        color: Qt.alpha(Theme.onSurface, advancedToggle.pressed ? 0.12 : advancedHover.hovered ? 0.06 : 0)
                        HoverHandler { id: advancedHover }
                        TapTarget {
                            id: advancedToggle
                            objectName: "advancedToggle"
                            keepsPress: true
                            radius: parent.radius + 3
                            onActivated: advanced.open = !advanced.open
                        }
                        RowLayout {
                            id: advancedRow
                            x: 16; y: 12
                            width: parent.width - 32
                            VIcon { name: "EvaIcons.settingsOutline"; size: 20 }
                            VText { Layout.fillWidth: true; text: "Configurações Avançadas" }
                            VIcon { name: advanced.open ? "EvaIcons.chevronUpOutline" : "EvaIcons.chevronDownOutline"; size: 20 }
                        }
                    }
                    RowLayout {
                        visible: advanced.open
                        Layout.fillWidth: true
                        VText { Layout.fillWidth: true; text: "Subdivisão" }
                        ComboBox {
                            id: subdivision
                            objectName: "subdivision"
                            // Sized by its longest label, so "4 subdivisões" is not cut on a narrow window.
                            implicitContentWidthPolicy: ComboBox.WidestText
                            model: met.subdivisions
                            textRole: "label"; valueRole: "value"
                            currentIndex: met.subdivision - 1
                            onActivated: met.chooseSubdivision(currentValue)
                            Item { anchors.fill: subdivision.background; FocusRing { shown: subdivision.visualFocus; radius: 5 } }
                        }
                    }
                    RowLayout {
                        visible: advanced.open
                        Layout.fillWidth: true
                        VText { Layout.fillWidth: true; text: "Repetições" }
                        ComboBox {
                            id: repetitions
                            objectName: "repetitions"
                            implicitContentWidthPolicy: ComboBox.WidestText
                            model: met.repetitions
                            textRole: "label"; valueRole: "value"
                            currentIndex: met.repetitionsIndex
                            onActivated: met.chooseRepetitions(currentValue)
                            Item { anchors.fill: repetitions.background; FocusRing { shown: repetitions.visualFocus; radius: 5 } }
                        }
                    }
                    RowLayout {
                        visible: advanced.open
                        Layout.fillWidth: true
                        VText { Layout.fillWidth: true; text: "Vibração no Primeiro Tempo" }
                        Switch {
                            id: haptic
                            objectName: "haptic"
                            checked: met.hapticEnabled
                            onToggled: met.setHaptic(checked)
                            Item { anchors.fill: haptic.indicator; FocusRing { shown: haptic.visualFocus; radius: height / 2 } }
                        }
                    }
                }
            }
        }
    }
}
