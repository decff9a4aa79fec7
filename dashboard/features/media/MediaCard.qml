import QtQuick
import Velmar.Presenter
import Velmar.Theme

// A card of the media lists: the cover (or a media icon), the visibility icon beside the bold
// title, then the record's lines.
Rectangle {
    id: card
    property var record
    property int index
    property string coverUrl: ""         // shown when not empty
    property bool keepsCoverSlot: false  // the image area stays even without a cover
    property string mediaIcon: ""        // drawn in the cover's place (episodes)
    property string title
    property int titleLines: 1           // 0: as many as it takes
    property var lines: []               // [{ text, maxLines }]; empty texts are left out
    property bool isPublic: false

    readonly property bool showsCover: coverUrl !== "" || keepsCoverSlot
    implicitHeight: Math.max(84, Math.max(texts.implicitHeight, showsCover || mediaIcon !== "" ? 76 : 0) + 16)
    radius: 15
    color: Theme.primaryContainer

    ImageNetwork {
        id: cover
        visible: card.showsCover && card.mediaIcon === ""
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 76 : 0
        height: 76
        radius: 16
        url: card.coverUrl
        // A cover that cannot be loaded keeps its place with a picture sign, not a blank.
        errorBuilder: Component {
            Rectangle {
                radius: 12
                color: Qt.rgba(Theme.onPrimaryContainer.r, Theme.onPrimaryContainer.g, Theme.onPrimaryContainer.b, 0.08)
                VIcon { anchors.centerIn: parent; name: "EvaIcons.imageOutline"; size: 32; color: Theme.onPrimaryContainer }
            }
        }
    }
    VIcon {
        id: media
        visible: card.mediaIcon !== ""
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 76 : 0
        name: card.mediaIcon
        size: 48
        color: Theme.onPrimaryContainer
    }
    Column {
        id: texts
        x: Math.max(cover.width, media.width) + 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 12
        spacing: 4
        Row {
            width: parent.width
            spacing: 8
            VIcon {
                id: statusIcon
                objectName: card.isPublic ? "publicIcon" : "privateIcon"
                name: card.isPublic ? "EvaIcons.globe2Outline" : "EvaIcons.lockOutline"
                size: 18
                color: Theme.onPrimaryContainer
            }
            VText {
                width: parent.width - statusIcon.width - 8
                font.bold: true
                maxLines: card.titleLines
                color: Theme.onPrimaryContainer
                text: card.title
            }
        }
        Repeater {
            model: card.lines
            VText {
                required property var modelData
                visible: modelData.text !== undefined && modelData.text !== null && modelData.text !== ""
                width: texts.width
                maxLines: modelData.maxLines || 2
                color: Theme.onPrimaryContainer
                text: visible ? modelData.text : ""
            }
        }
    }
}
