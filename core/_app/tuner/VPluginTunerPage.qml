import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.App.Tuner

// "/app/tuner": its own dark colours, whatever the theme.
VScaffold {
    id: page
    objectName: "tunerPage"

    readonly property color panel: "#2C3E50"
    readonly property color track: "#34495E"
    readonly property color tone: tuner.accuracyColor === "green" ? "#2ECC71" : tuner.accuracyColor === "yellow" ? "#F1C40F" : "#E74C3C"

    TunerPageController { id: tuner }
    Component.onCompleted: tuner.initState()

    backgroundColor: "#1A252F"
    appBar: VAppBar {
        titleItem: Component { VText { text: "Afinador Profissional"; color: "white"; font.bold: true; font.pixelSize: VType.titleLarge } }
        backgroundColor: page.panel
        foregroundColor: "white"  // the back arrow, on the page's own dark bar
    }

    // Set only by its animation: an initial value would count as a second writer.
    property real pulse
    SequentialAnimation on pulse {
        loops: Animation.Infinite
        running: tuner.isListening
        NumberAnimation { from: 0.7; to: 1.0; duration: 1000; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1.0; to: 0.7; duration: 1000; easing.type: Easing.InOutQuad }
    }

    body: VScrollView {
        id: scroll
        ColumnLayout {
            width: parent.width
            spacing: 0
            Item { width: 1; height: 20 }

            Rectangle {
                objectName: "permissionCard"
                visible: !tuner.hasPermission
                Layout.fillWidth: true
                Layout.leftMargin: 20; Layout.rightMargin: 20; Layout.bottomMargin: 20
                implicitHeight: permissionColumn.implicitHeight + 32
                radius: 12
                color: Qt.rgba(1, 0.6, 0, 0.1)
                border.color: "orange"
                ColumnLayout {
                    id: permissionColumn
                    x: 16; y: 16
                    width: parent.width - 32
                    VIcon { Layout.alignment: Qt.AlignHCenter; name: "EvaIcons.micOffOutline"; size: 32; color: "orange" }
                    VText { Layout.alignment: Qt.AlignHCenter; text: "Permissão de Microfone"; font.bold: true; color: "orange"; font.pixelSize: 18 }
                    VText {
                        objectName: "statusMessage"
                        Layout.fillWidth: true
                        textAlign: Text.AlignHCenter
                        text: tuner.statusMessage
                        color: "white"
                        font.pixelSize: 14
                    }
                    VButton {
                        objectName: "askPermission"
                        Layout.alignment: Qt.AlignHCenter
                        label: "Solicitar Permissão"
                        backgroundColor: "orange"
                        foregroundColor: "black"
                        onClicked: tuner.checkPermissions()
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 20; Layout.rightMargin: 20
                implicitHeight: 56
                radius: 12
                color: page.panel
                ComboBox {
                    objectName: "instrument"
                    anchors.fill: parent
                    anchors.leftMargin: 16; anchors.rightMargin: 16; anchors.topMargin: 8; anchors.bottomMargin: 8
                    model: tuner.instrumentNames
                    currentIndex: tuner.selectedInstrumentIndex
                    font.pixelSize: 18
                    // The page's own dark colours, in the box and in the list it opens, whatever
                    // the theme: white on the style's light box could not be read.
                    Material.theme: Material.Dark
                    Material.foreground: "white"
                    Material.background: page.panel
                    flat: true
                    onActivated: tuner.chooseInstrument(currentText)
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.topMargin: 30
                Layout.preferredHeight: 300
                Canvas {
                    id: meter
                    objectName: "meter"
                    width: 280; height: 140
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 20
                    property real needle: tuner.needleValue
                    Behavior on needle { NumberAnimation { duration: 200 } }
                    onNeedleChanged: requestPaint()
                    Connections { target: tuner; function onChanged() { meter.requestPaint() } }
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const cx = width / 2, cy = height, r = width / 2 - 10
                        const at = (deg, rad) => [cx + rad * Math.sin(deg * Math.PI / 180), cy - rad * Math.cos(deg * Math.PI / 180)]
                        ctx.lineWidth = 8; ctx.strokeStyle = page.track
                        ctx.beginPath(); ctx.arc(cx, cy, r, Math.PI, 2 * Math.PI); ctx.stroke()
                        ctx.lineWidth = 12; ctx.strokeStyle = Qt.rgba(0.18, 0.8, 0.44, 0.3)
                        ctx.beginPath(); ctx.arc(cx, cy, r, -Math.PI / 2 - 0.2, -Math.PI / 2 + 0.2); ctx.stroke()
                        ctx.lineWidth = 2; ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.7); ctx.fillStyle = Qt.rgba(1, 1, 1, 0.7)
                        ctx.font = "12px sans-serif"; ctx.textAlign = "center"; ctx.textBaseline = "middle"
                        for (let i = -5; i <= 5; ++i) {
                            const a = at(i * 18, r - 15), b = at(i * 18, r)
                            ctx.beginPath(); ctx.moveTo(a[0], a[1]); ctx.lineTo(b[0], b[1]); ctx.stroke()
                            if (i % 2 === 0) { const l = at(i * 18, r - 35); ctx.fillText(String(i * 10), l[0], l[1]) }
                        }
                        if (tuner.isListening) {
                            ctx.strokeStyle = page.tone; ctx.fillStyle = page.tone
                            ctx.lineWidth = 4; ctx.lineCap = "round"
                            const tip = at(needle * 90, r - 30)
                            ctx.beginPath(); ctx.moveTo(cx, cy); ctx.lineTo(tip[0], tip[1]); ctx.stroke()
                            ctx.beginPath(); ctx.arc(cx, cy, 8, 0, 2 * Math.PI); ctx.fill()
                        }
                    }
                }
                ColumnLayout {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    spacing: 2
                    VText {
                        objectName: "displayHint"
                        visible: !tuner.hasTarget
                        Layout.alignment: Qt.AlignHCenter
                        text: tuner.isListening ? "Toque uma corda" : tuner.hasPermission ? "Pressione para iniciar" : "Permissão necessária"
                        color: "white"; font.pixelSize: 18
                    }
                    VText {
                        visible: tuner.hasTarget
                        Layout.alignment: Qt.AlignHCenter
                        text: tuner.targetNote; color: page.tone; font.bold: true; font.pixelSize: 48
                        scale: tuner.isListening ? page.pulse : 1
                    }
                    VText { visible: tuner.hasTarget; Layout.alignment: Qt.AlignHCenter; text: tuner.targetName; color: Qt.rgba(1, 1, 1, 0.7); font.pixelSize: 16 }
                    Item { visible: tuner.hasTarget; width: 1; height: 8 }
                    VText { visible: tuner.hasTarget; Layout.alignment: Qt.AlignHCenter; text: tuner.frequencyText; color: "white"; font.pixelSize: 18 }
                    VText { visible: tuner.hasTarget; Layout.alignment: Qt.AlignHCenter; text: tuner.centsText; color: page.tone; font.pixelSize: 16 }
                }
            }

            Rectangle {
                objectName: "controlButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 30
                width: 80; height: 80; radius: 40
                color: !tuner.hasPermission ? "grey" : tuner.isListening ? "#E74C3C" : "#2ECC71"
                Behavior on color { ColorAnimation { duration: 200 } }
                Rectangle { anchors.centerIn: parent; width: 110; height: 110; radius: 55; z: -1; color: Qt.alpha(parent.color, 0.3) }
                VIcon {
                    anchors.centerIn: parent
                    name: !tuner.hasPermission ? "EvaIcons.micOffOutline" : tuner.isListening ? "EvaIcons.closeSquareOutline" : "EvaIcons.micOutline"
                    size: 36; color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: tuner.hasPermission
                    onClicked: tuner.isListening ? tuner.stopListening() : tuner.startListening()
                }
                KeyTapTarget {
                    enabled: tuner.hasPermission
                    radius: parent.radius + 3
                    onActivated: tuner.isListening ? tuner.stopListening() : tuner.startListening()
                }
            }

            VText { Layout.leftMargin: 20; Layout.topMargin: 30; text: "Cordas:"; font.bold: true; color: "white"; font.pixelSize: 18 }
            Flow {
                objectName: "stringCards"
                Layout.fillWidth: true
                Layout.leftMargin: 20; Layout.rightMargin: 20; Layout.topMargin: 12
                spacing: 8
                Repeater {
                    model: tuner.strings
                    delegate: Rectangle {
                        id: stringCard
                        required property var modelData
                        width: cardColumn.implicitWidth + 32
                        height: cardColumn.implicitHeight + 24
                        radius: 8
                        color: modelData.target ? page.tone : page.track
                        border.width: modelData.target ? 2 : 0
                        border.color: "white"
                        Column {
                            id: cardColumn
                            anchors.centerIn: parent
                            VText { anchors.horizontalCenter: parent.horizontalCenter; text: stringCard.modelData.number; color: Qt.rgba(1, 1, 1, 0.7); font.pixelSize: 12 }
                            VText { anchors.horizontalCenter: parent.horizontalCenter; text: stringCard.modelData.note; color: "white"; font.bold: true; font.pixelSize: 18 }
                            VText { anchors.horizontalCenter: parent.horizontalCenter; text: stringCard.modelData.name; color: Qt.rgba(1, 1, 1, 0.7); font.pixelSize: 12 }
                            VText { anchors.horizontalCenter: parent.horizontalCenter; text: stringCard.modelData.frequency; color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 10 }
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.margins: 20
                implicitHeight: statusColumn.implicitHeight + 24
                radius: 8
                color: page.panel
                ColumnLayout {
                    id: statusColumn
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 4
                    RowLayout {
                        VText { Layout.fillWidth: true; text: "Status:"; color: "white" }
                        VText { objectName: "listeningStatus"; text: tuner.isListening ? "Escutando" : "Parado"; color: tuner.isListening ? "#2ECC71" : "#E74C3C"; font.bold: true; font.pixelSize: 14 }
                    }
                    RowLayout {
                        visible: tuner.detectedFrequency > 0
                        VText { Layout.fillWidth: true; text: "Precisão:"; color: "white" }
                        VText { text: tuner.accuracyWord; color: page.tone; font.bold: true }
                    }
                }
            }
        }
    }
}
