import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter

// "/jogos/jogo-da-velha": mode and difficulty, then the game screen over this one.
VScaffold {
    id: home
    objectName: "ticTacToeHome"
    // "Singleplayer" or "Multiplayer".
    property string mode: "Singleplayer"
    property string difficulty: "Easy"
    readonly property bool narrow: width < 600

    appBar: VAppBar { title: "Jogo da Velha"; backgroundColor: "transparent" }

    component ModeCard: Rectangle {
        id: modeCard
        property string value
        property string label
        property string icon
        property color tint
        readonly property bool chosen: home.mode === value
        objectName: "mode_" + value
        radius: 16
        color: Qt.tint(Theme.surface, Qt.alpha(tint, 0.12))
        border.width: chosen ? 2 : 0
        border.color: tint
        ColumnLayout {
            anchors.centerIn: parent
            VIcon { Layout.alignment: Qt.AlignHCenter; name: modeCard.icon; size: 64; color: modeCard.tint }
            VText { Layout.alignment: Qt.AlignHCenter; text: modeCard.label; font.bold: true; color: modeCard.tint; font.pixelSize: VType.titleMedium }
        }
        TapTarget { keepsPress: true; radius: parent.radius + 3; onActivated: home.mode = modeCard.value }
    }

    body: Rectangle {
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.surface }
            GradientStop { position: 1; color: Theme.surfaceContainerHigh }
        }
        VScrollView {
            id: scroll
            anchors.fill: parent
            ColumnLayout {
                width: parent.width
                spacing: 16
                GridLayout {
                    Layout.fillWidth: true
                    Layout.margins: 16
                    Layout.preferredHeight: home.narrow ? 400 : 300
                    columns: home.narrow ? 1 : 2
                    columnSpacing: 16
                    rowSpacing: 16
                    ModeCard {
                        Layout.fillWidth: true; Layout.fillHeight: true
                        value: "Multiplayer"; label: "Jogar com amigo"; icon: "EvaIcons.people"; tint: Theme.primary
                    }
                    ModeCard {
                        Layout.fillWidth: true; Layout.fillHeight: true
                        value: "Singleplayer"; label: "Jogar contra o PC"; icon: "EvaIcons.monitor"; tint: Theme.tertiary
                    }
                }
                Rectangle {
                    objectName: "difficultyPanel"
                    visible: home.mode === "Singleplayer"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16; Layout.rightMargin: 16
                    implicitHeight: difficultyColumn.implicitHeight + 32
                    radius: 16
                    color: Qt.tint(Theme.surface, Qt.alpha(Theme.tertiary, 0.12))
                    ColumnLayout {
                        id: difficultyColumn
                        x: 16; y: 16
                        width: parent.width - 32
                        VText { text: "Dificuldade"; font.bold: true; color: Theme.tertiary; font.pixelSize: VType.titleMedium }
                        Row {
                            spacing: 8
                            Repeater {
                                model: [{ value: "Easy", label: "Fácil" }, { value: "Medium", label: "Normal" }, { value: "Hard", label: "Difícil" }]
                                delegate: Button {
                                    required property var modelData
                                    objectName: "difficulty_" + modelData.value
                                    text: modelData.label
                                    checkable: true
                                    checked: home.difficulty === modelData.value
                                    onClicked: { home.difficulty = modelData.value; checked = Qt.binding(() => home.difficulty === modelData.value) }
                                }
                            }
                        }
                    }
                }
                VButton {
                    objectName: "startGame"
                    Layout.fillWidth: true
                    Layout.margins: 16
                    fullWidth: true
                    label: "Iniciar Jogo"
                    onClicked: Navigation.pushPage(Qt.resolvedUrl("TicTacToeGameScreen.qml"), { mode: home.mode, difficulty: home.difficulty })
                }
            }
        }
    }
}
