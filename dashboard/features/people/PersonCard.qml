import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// A person's card in the people and pending grids: photo (or an avatar, or nothing), name and
// two lines the list's controller wrote.
Rectangle {
    id: card
    property string name
    property string photo
    property string firstLine
    property string secondLine
    // Without a photo: a person avatar (people list) or only a narrow gap (pending list).
    property bool avatarWithoutPhoto: true
    signal tapped()

    implicitHeight: Math.max(84, content.implicitHeight + 16)
    radius: 15
    color: Theme.primaryContainer

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 8
        spacing: 12
        Item {
            Layout.preferredWidth: card.photo !== "" || card.avatarWithoutPhoto ? 76 : 4
            Layout.preferredHeight: 76
            ImageNetwork {
                anchors.fill: parent
                radius: 16
                visible: card.photo !== ""
                url: card.photo
            }
            Rectangle {
                anchors.fill: parent
                visible: card.photo === "" && card.avatarWithoutPhoto
                radius: 38
                color: Theme.secondaryContainer
                VIcon { anchors.centerIn: parent; name: "EvaIcons.person"; size: 36; color: Theme.onSecondaryContainer }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: card.name
                font.bold: true
                font.pixelSize: 15
                color: Theme.onPrimaryContainer
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: card.firstLine
                color: Theme.onPrimaryContainer
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: card.secondLine
                color: Theme.onPrimaryContainer
                opacity: 0.8
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
    }
    TapTarget { radius: 18; onActivated: card.tapped() }
}
