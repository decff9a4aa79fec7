import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games.WordGame

// "/jogos/word-game": the hidden five-letter word in six tries, by screen keys or the keyboard.
VScaffold {
    id: page
    objectName: "wordGamePage"

    WordGameStateData {
        id: game
        onWon: (word) => page.endDialog("Parabéns!", "Você acertou a palavra: " + word)
        onLost: (word) => page.endDialog("Você perdeu!", "A palavra era: " + word)
    }
    function endDialog(title, text) {
        VModal.showVDialog(title, { description: text, buttons: [{ label: "JOGAR NOVAMENTE", value: true, primary: true }] },
                           function(value) {
                               if (value === true) game.resetGame()
                               area.forceActiveFocus()  // a closed dialog leaves the keys nowhere
                           })
    }
    function fill(state) {
        return state === "correct" ? Theme.greenColorContainer : state === "present" ? Theme.alertColorContainer
             : state === "absent" ? Theme.errorContainer : Theme.primaryContainer
    }
    function ink(state) {
        return state === "correct" ? Theme.onGreenColorContainer : state === "present" ? Theme.onAlertColorContainer
             : state === "absent" ? Theme.onErrorContainer : Theme.onPrimaryContainer
    }

    appBar: VAppBar {
        title: "Termo Bíblico"
        ToolButton {
            objectName: "newWordGame"
            contentItem: VIcon { name: "EvaIcons.refresh"; size: 22 }
            // The keyboard types into the new game, not on this button.
            onClicked: { game.resetGame(); area.forceActiveFocus() }
        }
    }

    body: FocusScope {
        id: area
        focus: true
        Component.onCompleted: forceActiveFocus()
        Keys.onPressed: (event) => { if (game.handleKey(event.key, event.text)) event.accepted = true }
        TapHandler { onTapped: area.forceActiveFocus() }
        readonly property bool tall: height >= 500

        GridLayout {
            anchors.fill: parent
            anchors.margins: 12
            columns: area.tall ? 1 : 2
            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: area.tall ? area.width : area.width * 2 / 3
                contentHeight: boardColumn.implicitHeight
                clip: true
                ColumnLayout {
                    id: boardColumn
                    width: parent.width
                    spacing: 6
                    VText {
                        Layout.fillWidth: true
                        textAlign: Text.AlignHCenter
                        text: "Descubra a palavra certa em 6 tentativas. Depois de cada tentativa, as peças mostram o quão perto você está da solução."
                    }
                    Repeater {
                        model: 6
                        delegate: Row {
                            id: tryRow
                            required property int index
                            readonly property bool done: index < game.guesses.length
                            readonly property bool typing: index === game.guesses.length
                            objectName: "try" + index
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 6
                            Repeater {
                                model: 5
                                delegate: Rectangle {
                                    required property int index
                                    readonly property string letter: tryRow.done ? game.guesses[tryRow.index][index]
                                                                    : tryRow.typing ? (game.currentGuess[index] || "") : ""
                                    readonly property string state: tryRow.done ? game.results[tryRow.index][index] : ""
                                    width: 40; height: 40; radius: 8
                                    border.width: 2
                                    border.color: Theme.outlineVariant
                                    color: tryRow.done ? page.fill(state) : tryRow.typing ? Qt.alpha(Theme.primaryContainer, 0.3) : "transparent"
                                    Text { anchors.centerIn: parent; text: parent.letter; font.bold: true; font.pixelSize: 20; color: tryRow.done ? page.ink(parent.state) : Theme.onSurface }
                                }
                            }
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom
                Layout.preferredWidth: area.tall ? area.width : area.width / 3
                spacing: 6
                Row {
                    objectName: "legend"
                    visible: game.guesses.length > 0
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    Repeater {
                        model: [{ s: "correct", t: "Certo" }, { s: "present", t: "Lugar errado" }, { s: "absent", t: "Não existe" }]
                        delegate: Rectangle {
                            id: legendChip
                            required property var modelData
                            width: legendText.implicitWidth + 16; height: legendText.implicitHeight + 8; radius: 6
                            color: page.fill(modelData.s)
                            VText { id: legendText; anchors.centerIn: parent; text: legendChip.modelData.t; color: page.ink(legendChip.modelData.s); font.pixelSize: VType.bodySmall }
                        }
                    }
                }
                Repeater {
                    model: ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"]
                    delegate: Flickable {
                        id: keyRow
                        required property string modelData
                        required property int index
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        contentWidth: Math.max(width, keys.implicitWidth)
                        clip: true
                        Row {
                            id: keys
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 4
                            Repeater {
                                model: keyRow.modelData.split("")
                                delegate: Rectangle {
                                    required property string modelData
                                    readonly property string state: { game.guesses; return game.keyState(modelData) }
                                    objectName: "key_" + modelData
                                    width: Math.max(30, keyText.implicitWidth + 12); height: 40; radius: 6
                                    color: page.fill(state)
                                    Text { id: keyText; anchors.centerIn: parent; text: parent.modelData; font.bold: true; color: page.ink(parent.state) }
                                    MouseArea { anchors.fill: parent; onClicked: { game.addLetter(parent.modelData); area.forceActiveFocus() } }
                                }
                            }
                            ToolButton {
                                visible: keyRow.index === 2
                                objectName: "deleteKey"
                                contentItem: VIcon { name: "EvaIcons.arrowBack"; size: 22 }
                                onClicked: { game.removeLetter(); area.forceActiveFocus() }
                            }
                        }
                    }
                }
            }
        }
    }
}
