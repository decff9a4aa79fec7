import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Shell

// A count on a reports page: the icon and the label in a row, the number under them, in the
// card's tone.
ReportCard {
    id: card
    property string icon
    property string label
    property string value
    property color tone: Theme.onPrimaryContainer
    property color labelColor: tone
    implicitHeight: column.implicitHeight + 48
    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 10
        Row {
            spacing: 10
            VIcon { name: card.icon; size: 28; color: card.tone }
            VText { text: card.label; font.bold: true; font.pixelSize: 16; color: card.labelColor; anchors.verticalCenter: parent.verticalCenter }
        }
        VText { objectName: "countValue"; text: card.value; font.bold: true; font.pixelSize: 32; color: card.tone }
    }
}
