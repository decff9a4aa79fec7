import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmar.Presenter.Feedback

// The feedback overlay's content: the screenshot to draw on, the colours, and the sheet for
// the description.
Rectangle {
    objectName: "feedbackPanel"
    color: FeedbackOverlay.backgroundColor
    focus: true
    Material.theme: Material.Dark
    Material.accent: FeedbackOverlay.accentColor
    Material.foreground: FeedbackOverlay.textColor
    Keys.onEscapePressed: FeedbackOverlay.close()

    // Labels as written, not in the style's capitals (nothing above the overlay says so).
    component LabelButton: Button { font.capitalization: Font.MixedCase }

    // Nothing behind the overlay takes a click while it is open.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 12

            Repeater {
                model: FeedbackOverlay.colors
                delegate: Rectangle {
                    required property color modelData
                    required property int index
                    objectName: "feedbackColor" + index
                    width: 28
                    height: 28
                    radius: 14
                    color: modelData
                    border.width: FeedbackOverlay.colorIndex === index ? 3 : 0
                    border.color: FeedbackOverlay.textColor
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: FeedbackOverlay.colorIndex = parent.index
                    }
                }
            }
            LabelButton {
                text: "Desfazer"
                flat: true
                enabled: FeedbackOverlay.strokeCount > 0
                onClicked: FeedbackOverlay.undo()
            }
            Item { Layout.fillWidth: true }
            LabelButton {
                text: "Fechar"
                flat: true
                onClicked: FeedbackOverlay.close()
            }
        }

        Item {
            id: stage
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12

            FeedbackCanvas {
                objectName: "feedbackCanvas"
                readonly property real ratio: FeedbackOverlay.aspectRatio > 0 ? FeedbackOverlay.aspectRatio : 1
                anchors.centerIn: parent
                width: Math.min(stage.width, stage.height * ratio)
                height: width / ratio
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: sheet.implicitHeight + 32
            color: FeedbackOverlay.sheetColor
            radius: 16

            ColumnLayout {
                id: sheet
                anchors.fill: parent
                anchors.margins: 16
                spacing: 12

                Label {
                    text: "Descreva o problema ou a sua sugestão"
                    color: FeedbackOverlay.textColor
                    font.bold: true
                }
                TextArea {
                    id: description
                    objectName: "feedbackText"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 96
                    wrapMode: TextEdit.Wrap
                    color: FeedbackOverlay.textColor
                    placeholderText: "O que aconteceu?"
                }
                LabelButton {
                    objectName: "feedbackSubmit"
                    Layout.alignment: Qt.AlignRight
                    text: "Enviar"
                    highlighted: true
                    onClicked: FeedbackOverlay.submit(description.text)
                }
            }
        }
    }
}
