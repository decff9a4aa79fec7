import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games.Wordle

// "/jogos/wordle": the difficulty, then a shuffled series of passages.
VScaffold {
    id: page
    objectName: "wordleHome"

    WordleGameHomeController { id: home }
    extendBodyBehindAppBar: true
    appBar: VAppBar { title: "Complete os versículos"; backgroundColor: "transparent" }

    function startGame(difficulty) {
        const series = home.startGame(difficulty)
        if (series.levels === undefined) return
        Navigation.pushPage(Qt.resolvedUrl("WordleGameScreen.qml"), { levels: series.levels, maxExtraLetters: series.maxExtraLetters })
    }

    body: Rectangle {
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.surfaceContainerLowest }
            GradientStop { position: 1; color: Theme.primaryContainer }
        }
        ColumnLayout {
            anchors.centerIn: parent
            spacing: 20
            VText { Layout.alignment: Qt.AlignHCenter; text: "Escolha a Dificuldade"; font.bold: true; font.pixelSize: VType.titleLarge * 1.4 }
            Item { width: 1; height: 20 }
            Repeater {
                model: [{ value: "facil", label: "Fácil" }, { value: "medio", label: "Médio" }, { value: "dificil", label: "Difícil" }]
                delegate: Button {
                    required property var modelData
                    objectName: "difficulty_" + modelData.value
                    Layout.alignment: Qt.AlignHCenter
                    Layout.minimumWidth: 200
                    Layout.minimumHeight: 60
                    text: modelData.label
                    font.bold: true
                    font.pixelSize: 20
                    // The full 60 high, so the focus ring hugs what is drawn.
                    topInset: 0; bottomInset: 0
                    onClicked: page.startGame(modelData.value)
                    // The style's own focus shade is hardly seen on the gradient.
                    FocusRing { shown: parent.visualFocus; radius: 4 }
                }
            }
        }
    }
}
