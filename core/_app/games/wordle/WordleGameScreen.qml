import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games.Wordle

// One series: the passage with its blanks, and the letter wheel (drag, or type and Enter).
VScaffold {
    id: screen
    objectName: "wordleGame"
    required property var levels
    required property int maxExtraLetters

    WordleGameScreenController {
        id: game
        maxExtraLetters: screen.maxExtraLetters
        onLevelCompleted: completion.restart()
        onSeriesCompleted: VModal.showVDialog("Fim de Jogo!", {
            description: "Você completou todos os desafios.", barrierDismissible: false,
            buttons: [{ label: "Mudar Dificuldade", value: true }]
        }, function() { Navigation.pop() })
    }
    Component.onCompleted: { game.levels = screen.levels; area.forceActiveFocus() }
    Timer {
        id: completion
        interval: 500
        onTriggered: VModal.showVDialog("Parabéns!", {
            description: "Você completou o versículo.", barrierDismissible: false,
            buttons: [{ label: "Próximo Nível", value: true }]
        }, function() { game.goToNextLevel(); area.forceActiveFocus() })  // a closed dialog leaves the keys nowhere
    }

    extendBodyBehindAppBar: true
    appBar: VAppBar {
        title: "Complete o versículo"
        backgroundColor: "transparent"
        leading: Component {
            ToolButton {
                objectName: "closeWordle"
                contentItem: VIcon { name: "EvaIcons.close"; size: 24 }
                onClicked: Navigation.pop()
            }
        }
        ToolButton {
            objectName: "askAssistant"
            visible: game.signedIn
            contentItem: VIcon { name: "EvaIcons.starOutline"; size: 22 }
            onClicked: game.askAssistant()
        }
    }

    component VerseDisplay: Rectangle {
        implicitHeight: verseText.implicitHeight + 48
        radius: 12
        color: Theme.secondaryContainer
        border.width: 2
        border.color: Theme.secondary
        Text {
            id: verseText
            x: 24; y: 24
            width: parent.width - 48
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            // styled text drops a span's colours, and the blanks are told apart by them
            textFormat: Text.RichText
            lineHeight: 1.5
            font.pixelSize: 20
            color: Theme.onSecondaryContainer
            text: {
                const esc = (t) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;")
                let html = ""
                for (const p of game.pieces) {
                    if (p.text !== undefined) { html += esc(p.text); continue }
                    const bg = p.state === "filled" ? Theme.greenColorContainer : Qt.alpha(Theme.primary, 0.1)
                    const fg = p.state === "filled" ? Theme.onGreenColorContainer : p.state === "current" ? Theme.primary : "brown"
                    html += "<b><span style='background-color:" + bg + "; color:" + fg + "'>&nbsp;" + esc(p.shown) + "&nbsp;</span></b>"
                }
                return html + "<br><br><b><i>— " + esc(game.reference) + "</i></b>"
            }
        }
    }

    body: FocusScope {
        id: area
        focus: true
        Keys.onPressed: (event) => { if (game.handleKey(event.key, event.text)) event.accepted = true }
        TapHandler { onTapped: area.forceActiveFocus() }
        readonly property bool tall: height >= 500
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.surfaceContainerLowest }
                GradientStop { position: 1; color: Theme.primaryContainer }
            }
        }
        GridLayout {
            anchors.fill: parent
            anchors.topMargin: 64
            columns: area.tall ? 1 : 2
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: area.tall ? area.width : area.width * 2 / 3
                Layout.leftMargin: 16; Layout.rightMargin: 16
                Item { width: 1; height: 24 }
                VerseDisplay { objectName: "verseDisplay"; Layout.fillWidth: true }
                VText {
                    Layout.fillWidth: true
                    textAlign: Text.AlignHCenter
                    text: "Teste seus conhecimentos! Para completar a passagem bíblica, deslize o dedo sobre as letras embaralhadas na sequência correta para descobrir a palavra escondida. Você também pode usar o teclado!"
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Item {
                    id: wheel
                    objectName: "letterWheel"
                    readonly property real side: Math.min(parent.width - 16, parent.height - 56, 400)
                    width: side; height: side
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    property point pointer: Qt.point(-1, -1)
                    VText {
                        anchors.bottom: parent.top
                        anchors.bottomMargin: 20
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: game.word
                        font.bold: true; font.pixelSize: 32; font.letterSpacing: 4
                    }
                    Canvas {
                        id: trail
                        anchors.fill: parent
                        z: 2
                        Connections { target: game; function onSelectionChanged() { trail.requestPaint() } }
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            if (game.selected.length === 0) return
                            ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.7); ctx.lineWidth = 10; ctx.lineCap = "round"; ctx.lineJoin = "round"
                            ctx.beginPath()
                            game.selected.forEach((i, n) => {
                                const c = game.letterCentre(i, wheel.side)
                                if (n === 0) ctx.moveTo(c.x, c.y); else ctx.lineTo(c.x, c.y)
                            })
                            if (wheel.pointer.x >= 0) ctx.lineTo(wheel.pointer.x, wheel.pointer.y)
                            ctx.stroke()
                        }
                    }
                    Repeater {
                        model: game.shuffledLetters
                        delegate: Rectangle {
                            required property string modelData
                            required property int index
                            readonly property point c: game.letterCentre(index, wheel.side)
                            readonly property bool picked: game.selected.indexOf(index) >= 0
                            x: c.x - 30; y: c.y - 30
                            width: 60; height: 60; radius: 30
                            color: picked ? Theme.primary : Theme.secondary
                            Text { anchors.centerIn: parent; text: parent.modelData.toUpperCase(); font.bold: true; font.pixelSize: 28; color: parent.picked ? Theme.onPrimary : Theme.onSecondary }
                        }
                    }
                    DragHandler {
                        target: null
                        onActiveChanged: {
                            if (active) game.dragStart(centroid.pressPosition.x, centroid.pressPosition.y, wheel.side)
                            else { wheel.pointer = Qt.point(-1, -1); game.dragEnd() }
                        }
                        onCentroidChanged: if (active) {
                            wheel.pointer = centroid.position
                            game.dragUpdate(centroid.position.x, centroid.position.y, wheel.side)
                            trail.requestPaint()
                        }
                    }
                }
            }
        }
    }
}
