import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games.WordPuzzle

// "/jogos/word-puzzle/play" with {"theme", "dificulty"}: drag across a word to mark it.
VScaffold {
    id: page
    objectName: "wordPuzzleGame"
    required property var record

    GameScreenWordPuzzleController {
        id: game
        theme: page.record && page.record.theme ? page.record.theme : ""
        dificulty: page.record && page.record.dificulty ? page.record.dificulty : ""
        onWon: (message) => VModal.showVDialog("Parabéns!", {
            description: message,
            barrierDismissible: false,
            buttons: [{ label: "JOGAR NOVAMENTE", value: true, primary: true }]
        }, function() { Navigation.pop() })
    }
    // A theme or difficulty the table lacks: back to the theme list.
    Component.onCompleted: game.valid ? game.setupGame() : Navigation.replace("/jogos/word-puzzle")

    appBar: VAppBar { title: game.title }

    body: Item {
        id: area
        ColumnLayout {
            anchors.fill: parent
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 200
                Rectangle {
                    id: board
                    objectName: "board"
                    readonly property real side: Math.min(parent.width, parent.height) * 0.9 - 24
                    anchors.centerIn: parent
                    width: side; height: side
                    radius: 16
                    color: Theme.surfaceContainerLowest
                    // The keyboard plays too: arrows move the cursor, Space or Enter marks where a word begins and ends.
                    activeFocusOnTab: true
                    Keys.onPressed: (event) => {
                        const steps = { [Qt.Key_Left]: [-1, 0], [Qt.Key_Right]: [1, 0], [Qt.Key_Up]: [0, -1], [Qt.Key_Down]: [0, 1] }
                        if (steps[event.key]) game.moveCursor(steps[event.key][0], steps[event.key][1])
                        else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) game.pickCursor()
                        else return
                        event.accepted = true
                    }
                    Rectangle {
                        objectName: "cursor"
                        readonly property real cell: board.side / Math.max(1, game.gridSize)
                        visible: board.activeFocus
                        x: game.cursor.x * cell; y: game.cursor.y * cell
                        width: cell; height: cell
                        radius: 6
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.primary
                    }
                    Grid {
                        id: letters
                        anchors.fill: parent
                        columns: Math.max(1, game.gridSize)
                        Repeater {
                            model: game.cells
                            delegate: Item {
                                required property string modelData
                                width: board.side / game.gridSize; height: width
                                Text { objectName: "letter"; anchors.centerIn: parent; text: parent.modelData; font.bold: true; font.pixelSize: 16; color: Theme.onSurface }
                            }
                        }
                    }
                    Canvas {
                        id: lines
                        anchors.fill: parent
                        Connections { target: game; function onChanged() { lines.requestPaint() } }
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            const cell = width / Math.max(1, game.gridSize)
                            const draw = (l, color, w) => {
                                ctx.strokeStyle = color; ctx.lineWidth = w; ctx.lineCap = "round"
                                ctx.beginPath()
                                ctx.moveTo((l.sx + 0.5) * cell, (l.sy + 0.5) * cell)
                                ctx.lineTo((l.ex + 0.5) * cell, (l.ey + 0.5) * cell)
                                ctx.stroke()
                            }
                            for (const l of game.foundLines) draw(l, Qt.rgba(0, 0.5, 0.5, 0.6), cell * 0.7)
                            if (game.selectionLine.sx !== undefined) draw(game.selectionLine, Qt.rgba(1, 0.09, 0.27, 0.7), cell * 0.8)
                        }
                    }
                    DragHandler {
                        target: null
                        onActiveChanged: {
                            if (active) game.onPanStart(centroid.pressPosition.x, centroid.pressPosition.y, board.side)
                            else game.onPanEnd()
                        }
                        onCentroidChanged: if (active) game.onPanUpdate(centroid.position.x, centroid.position.y, board.side)
                    }
                }
            }
            Flow {
                objectName: "wordChips"
                Layout.fillWidth: true
                Layout.margins: 12
                spacing: 12
                Repeater {
                    model: game.wordsToFind
                    delegate: Rectangle {
                        required property string modelData
                        readonly property bool found: game.foundTexts.indexOf(modelData) >= 0
                        objectName: "chip_" + modelData
                        width: chip.implicitWidth + 20; height: chip.implicitHeight + 10
                        radius: height / 2
                        color: found ? Theme.tertiary : Theme.primaryContainer
                        Text {
                            id: chip
                            anchors.centerIn: parent
                            text: parent.modelData
                            font.pixelSize: 16; font.weight: Font.Medium
                            font.strikeout: parent.found
                            color: parent.found ? Theme.onTertiary : Theme.onPrimaryContainer
                        }
                    }
                }
            }
        }
    }
}
