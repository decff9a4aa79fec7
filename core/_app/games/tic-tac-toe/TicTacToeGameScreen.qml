import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games.TicTacToe

// The board for one mode and difficulty; the counts last as long as this screen.
VScaffold {
    id: screen
    objectName: "ticTacToeGame"
    required property string mode
    required property string difficulty

    TicTacToeGame {
        id: game
        mode: screen.mode
        difficulty: screen.difficulty
        onGameEnded: (message) => VModal.showVDialog("Resultado", {
            description: message,
            barrierDismissible: false,
            buttons: [{ label: "Continuar", value: true, primary: true }]
        }, function() { game.resetBoard() })
    }

    appBar: VAppBar {
        title: "Jogo da Velha"
        leading: Component {
            ToolButton {
                objectName: "closeGame"
                contentItem: VIcon { name: "EvaIcons.close"; size: 24 }
                onClicked: Navigation.pop()
            }
        }
        ToolButton {
            objectName: "resetBoard"
            contentItem: VIcon { name: "EvaIcons.refresh"; size: 22 }
            onClicked: game.resetBoard()
        }
    }

    component CountCard: Rectangle {
        id: countCard
        property string label
        property int count
        property color tint
        width: Math.max(90, countColumn.implicitWidth + 24)
        height: countColumn.implicitHeight + 16
        radius: 12
        color: Theme.surfaceContainerHigh
        Column {
            id: countColumn
            anchors.centerIn: parent
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: countCard.label; font.bold: true; color: countCard.tint }
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: countCard.count; font.pixelSize: 24; font.bold: true }
        }
    }

    body: Item {
        id: area
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 16
            spacing: 16
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 16
                CountCard { objectName: "xWins"; label: "X"; count: game.xWins; tint: Theme.primary }
                CountCard { objectName: "oWins"; label: "O"; count: game.oWins; tint: Theme.tertiary }
                CountCard { objectName: "draws"; label: "Empates"; count: game.draws; tint: Theme.error }
            }
            Rectangle {
                objectName: "board"
                Layout.alignment: Qt.AlignHCenter
                readonly property real side: Math.min(area.width * 0.8, area.height * 0.6)
                Layout.preferredWidth: side
                Layout.preferredHeight: side
                radius: 16
                color: Theme.surfaceContainerHigh
                Grid {
                    anchors.fill: parent
                    columns: 3
                    Repeater {
                        // Nine fixed cells reading the board, so a move keeps the keyboard on its cell.
                        model: 9
                        delegate: Rectangle {
                            id: boardCell
                            required property int index
                            readonly property string modelData: game.board[index] ?? ""
                            objectName: "cell" + index
                            width: parent.width / 3; height: parent.height / 3
                            color: "transparent"
                            border.width: 1
                            border.color: Theme.surfaceContainerLowest
                            Text {
                                anchors.centerIn: parent
                                text: boardCell.modelData
                                font.pixelSize: 40
                                font.bold: true
                                color: boardCell.modelData === "X" ? Theme.primary : Theme.tertiary
                            }
                            TapTarget { radius: 4; onActivated: game.tap(boardCell.index) }
                        }
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
