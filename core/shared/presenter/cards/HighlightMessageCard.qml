import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards

// A status badge in a colour family; a blank text draws nothing and takes no space.
Item {
    id: root
    property string text
    property string colorSystem        // design colour token
    property alias color: root.colorSystem
    readonly property bool shown: CardRules.shown(text)
    readonly property var colors: { Theme.seed; Theme.dark; return Theme.colorsByToken(colorSystem) }  // re-read when the theme changes
    visible: shown
    implicitWidth: shown ? badge.width : 0
    implicitHeight: shown ? badge.height : 0
    clip: true

    Rectangle {
        id: badge
        objectName: "badge"
        anchors.horizontalCenter: parent.horizontalCenter
        width: label.implicitWidth + 16
        height: label.implicitHeight + 4
        radius: 5
        color: root.colors.actionColor
        Text {
            id: label
            anchors.centerIn: parent
            text: root.text
            wrapMode: Text.NoWrap
            color: root.colors.onActionColor
            font.pixelSize: VType.bodyMedium
            font.bold: true
        }
    }
}
