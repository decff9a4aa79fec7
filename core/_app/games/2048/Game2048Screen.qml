import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games.Game2048

// The 2048 board, played by swiping anywhere on the screen or with the arrow keys.
VScaffold {
    id: screen
    required property Game2048Data game

    appBar: VAppBar {
        title: "2048"
        ToolButton {
            objectName: "settings2048"
            contentItem: VIcon { name: "EvaIcons.settings2Outline"; size: 22 }
            // The arrow keys play again once the settings close.
            onClicked: VModal.openModalPage(settings, { game: screen.game }, () => board.forceActiveFocus())
        }
        ToolButton {
            objectName: "restart2048"
            contentItem: VIcon { name: "EvaIcons.refresh"; size: 22 }
            onClicked: { screen.game.resetGame(); board.forceActiveFocus() }
        }
    }
    Component { id: settings; Settings2048Screen {} }

    body: Item {
        id: board
        objectName: "keys2048"
        focus: true
        activeFocusOnTab: true
        Keys.onPressed: (event) => {
            const direction = screen.game.keyDirection(event.key)
            if (direction === "") return
            screen.game.move(direction)
            event.accepted = true
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 8
            VText { objectName: "score2048"; text: "Score: " + screen.game.score; font.pixelSize: 20 }
            Item {
                id: area
                Layout.fillWidth: true
                Layout.fillHeight: true
                readonly property int n: screen.game.gridSize
                readonly property real tile: screen.game.tileSide(width, height, n)
                Rectangle {
                    objectName: "board2048"
                    anchors.centerIn: parent
                    width: area.tile * area.n + 10 * area.n + 10
                    height: width
                    radius: 12
                    color: Theme.surfaceContainerHigh
                    Grid {
                        x: 10; y: 10
                        columns: area.n
                        spacing: 10
                        Repeater {
                            model: screen.game.cells
                            delegate: Rectangle {
                                id: tileCell
                                required property int modelData
                                width: area.tile; height: area.tile
                                radius: 10
                                color: screen.game.tileColor(modelData, Theme.surfaceContainerHigh)
                                border.width: modelData === 0 ? 1 : 0
                                border.color: Theme.outlineVariant
                                Text {
                                    anchors.centerIn: parent
                                    visible: tileCell.modelData !== 0
                                    text: tileCell.modelData
                                    color: "white"
                                    font.bold: true
                                    font.pixelSize: Math.max(1, area.tile * 0.3)
                                }
                            }
                        }
                    }
                }
            }
            VText {
                objectName: "gameOver2048"
                visible: screen.game.isGameOver
                Layout.alignment: Qt.AlignHCenter
                text: "Game Over!"
                font.pixelSize: 24
                font.bold: true
            }
        }
        // A drag anywhere on the screen: its release velocity picks the direction.
        DragHandler {
            id: swipe
            target: null
            onActiveChanged: if (!active) screen.game.move(screen.game.swipeDirection(centroid.velocity.x, centroid.velocity.y))
        }
        // A click on the board gives the arrow keys back to it (a toolbar button keeps them otherwise).
        TapHandler { onTapped: board.forceActiveFocus() }
    }
}
