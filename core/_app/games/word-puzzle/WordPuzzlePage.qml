import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games.WordPuzzle

// "/jogos/word-puzzle": one card per theme; a difficulty row opens the game.
VScaffold {
    id: page
    objectName: "wordPuzzlePage"

    WordPuzzleThemesModel { id: table }
    appBar: VAppBar { title: "Caça-Palavras" }

    body: ListView {
        id: list
        clip: true
        spacing: 16
        topMargin: 16; bottomMargin: 16
        model: table.themes
        delegate: Rectangle {
            id: card
            required property string modelData
            required property int index
            property bool expanded: false
            objectName: "theme" + index
            x: 16
            width: list.width - 32
            height: column.implicitHeight
            radius: 16
            color: Theme.surfaceContainerLowest
            Column {
                id: column
                width: parent.width
                ItemDelegate {
                    objectName: "themeHeader"
                    width: parent.width
                    // Row delegates take no keyboard by default: themes and levels open by Tab and Enter too.
                    focusPolicy: Qt.StrongFocus
                    onClicked: card.expanded = !card.expanded
                    contentItem: RowLayout {
                        VText { Layout.fillWidth: true; text: card.modelData; font.bold: true }
                        VIcon { name: card.expanded ? "EvaIcons.chevronUpOutline" : "EvaIcons.chevronDownOutline"; size: 20 }
                    }
                }
                Repeater {
                    model: card.expanded ? table.difficulties : []
                    delegate: ItemDelegate {
                        id: difficultyRow
                        required property string modelData
                        objectName: "play_" + modelData
                        width: column.width
                        focusPolicy: Qt.StrongFocus
                        onClicked: Navigation.push("/jogos/word-puzzle/play", table.playRecord(card.modelData, modelData))
                        contentItem: RowLayout {
                            VText { Layout.fillWidth: true; text: difficultyRow.modelData }
                            VIcon { name: "EvaIcons.playCircleOutline"; size: 20; color: Theme.primary }
                        }
                    }
                }
            }
        }
    }
}
