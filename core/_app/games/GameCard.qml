import QtQuick
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter

// A game of the hub: picture, title with an arrow, description and tag pills; a tap opens it.
Rectangle {
    id: card
    required property var game
    signal open(string route)
    implicitHeight: column.implicitHeight + 12
    radius: 16
    color: "#212121"
    border.color: "#424242"

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 6
        // Read at its own size with the card's top corners cut round: a clip is only ever a
        // rectangle. Asked for once laid out, so it is not read whole first.
        Image {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 3 / 5
            source: width > 0 ? card.game.image + "?radius=" + card.radius + "&top" : ""
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
        }
        RowLayout {
            Layout.leftMargin: 12; Layout.rightMargin: 12
            Layout.fillWidth: true
            VText { text: card.game.title; color: "white"; font.bold: true; font.pixelSize: VType.titleMedium; Layout.fillWidth: true; maxLines: 1 }
            VIcon { name: "EvaIcons.arrowForward"; size: 18; color: "white" }
        }
        VText {
            visible: card.game.description !== ""
            Layout.leftMargin: 12; Layout.rightMargin: 12
            Layout.fillWidth: true
            text: card.game.description
            color: "#BDBDBD"
        }
        Flow {
            visible: card.game.tags.length > 0
            Layout.leftMargin: 12; Layout.rightMargin: 12
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: card.game.tags
                delegate: Rectangle {
                    id: tagChip
                    required property string modelData
                    width: tagText.implicitWidth + 16; height: tagText.implicitHeight + 6
                    radius: height / 2
                    color: Theme.primaryContainer
                    VText { id: tagText; anchors.centerIn: parent; text: tagChip.modelData; font.pixelSize: VType.bodySmall; font.weight: Font.DemiBold; color: Theme.onPrimaryContainer }
                }
            }
        }
    }
    TapTarget { keepsPress: true; radius: 19; onActivated: card.open(card.game.route) }
}
