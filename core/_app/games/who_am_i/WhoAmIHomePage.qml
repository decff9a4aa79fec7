import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games.WhoAmI

// "/jogos/quem-sou-eu": spell the person of the clue on the letter wheels.
VScaffold {
    id: page
    objectName: "whoAmIPage"

    WhoAmIHomeController { id: quiz }

    appBar: VAppBar {
        title: "Quem Sou Eu?"
        Text {
            objectName: "points"
            height: 40
            verticalAlignment: Text.AlignVCenter
            text: "Pontos: " + quiz.correctCount + "/" + quiz.answeredCount
            font.bold: true
            color: Theme.onSurface
            rightPadding: 8
        }
    }

    body: VScrollView {
        id: scroll
        ColumnLayout {
            width: parent.width
            spacing: 20
            Rectangle {
                Layout.fillWidth: true
                Layout.margins: 16
                implicitHeight: clueText.implicitHeight + 40
                radius: 16
                color: Theme.primaryContainer
                VText {
                    id: clueText
                    objectName: "clue"
                    x: 20; y: 20
                    width: parent.width - 40
                    textAlign: Text.AlignHCenter
                    text: quiz.clue
                    font.bold: true
                    font.pixelSize: 20
                    color: Theme.onPrimaryContainer
                }
            }
            Flickable {
                Layout.fillWidth: true
                // Room above and below the wheels for the focus mark, which the clip would cut.
                Layout.preferredHeight: 158
                contentWidth: Math.max(width, wheels.implicitWidth)
                clip: true
                Row {
                    id: wheels
                    objectName: "wheels"
                    y: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Repeater {
                        // A new question builds new wheels, each on its first option.
                        model: quiz.letterOptions
                        delegate: Rectangle {
                            required property var modelData
                            required property int index
                            width: 45; height: 150
                            radius: 10
                            color: Theme.primaryContainer
                            border.width: 2
                            border.color: Theme.primary
                            Tumbler {
                                id: tumbler
                                anchors.fill: parent
                                model: parent.modelData
                                visibleItemCount: 3
                                onCurrentIndexChanged: quiz.selectLetter(parent.index, currentIndex)
                                // Turns the wheel to `option`, round past either end.
                                function turnTo(option) { currentIndex = (option % count + count) % count }
                                // The mouse wheel turns it a letter a notch (a touchpad's small
                                // steps add up to one); the row around it scrolls only sideways.
                                WheelHandler {
                                    property real pending: 0
                                    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                                    onWheel: event => {
                                        pending += event.angleDelta.y
                                        const steps = pending > 0 ? Math.floor(pending / 120) : Math.ceil(pending / 120)
                                        pending -= steps * 120
                                        if (steps !== 0) tumbler.turnTo(tumbler.currentIndex - steps)
                                    }
                                }
                                delegate: Text {
                                    required property string modelData
                                    // Tumbler.displacement reads the delegate's own index; without
                                    // it the wheel's index from the Repeater is taken.
                                    required property int index
                                    // A click on the letter above or below brings it to the middle.
                                    TapHandler { onTapped: tumbler.turnTo(parent.index) }
                                    text: modelData
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    font.pixelSize: 24
                                    font.weight: Font.ExtraBold
                                    color: Theme.onPrimaryContainer
                                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                                }
                            }
                            // Tab reaches each wheel and the arrow keys turn it: mark the one
                            // that holds the keys.
                            FocusRing { shown: tumbler.visualFocus; radius: parent.radius + 3 }
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                // With "Verificar" alone nothing in here fills the width, so the column is only
                // as wide as the button: centre the column too.
                Layout.alignment: Qt.AlignHCenter
                Layout.leftMargin: 16; Layout.rightMargin: 16
                spacing: 12
                VButton {
                    objectName: "check"
                    visible: quiz.resultMessage === ""
                    Layout.alignment: Qt.AlignHCenter
                    label: "Verificar"
                    onClicked: quiz.checkAnswer()
                }
                VText {
                    objectName: "result"
                    visible: quiz.resultMessage !== ""
                    Layout.fillWidth: true
                    textAlign: Text.AlignHCenter
                    text: quiz.resultMessage
                    color: quiz.answeredRight ? Theme.success : Theme.error
                    font.pixelSize: 18
                }
                VButton {
                    objectName: "learnStory"
                    visible: quiz.resultMessage !== "" && !quiz.answeredRight && quiz.signedIn
                    Layout.alignment: Qt.AlignHCenter
                    label: "Conhecer história"
                    leadingIcon: "Icons.auto_awesome"
                    onClicked: quiz.tryAgain()
                }
                VButton {
                    objectName: "nextQuestion"
                    visible: quiz.resultMessage !== ""
                    Layout.alignment: Qt.AlignHCenter
                    label: "Próxima Pergunta"
                    primary: quiz.answeredRight
                    secondary: !quiz.answeredRight
                    onClicked: quiz.nextQuestion()
                }
            }
        }
    }
}
