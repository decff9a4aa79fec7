import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The overview's and the reports' card: lowest surface container, radius 16, a faint outline
// shadow, a bold title and the content below it.
Item {
    id: card
    property string title
    property real padding: 16
    default property alias content: inner.data
    // A card that opens something: a tap anywhere on it, or Enter once Tab reaches it.
    property bool opens: false
    signal opened()
    implicitHeight: column.implicitHeight + 2 * padding

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 1
        radius: 16
        color: Qt.alpha(Theme.outline, 0.5)
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 1
        radius: 16
        color: Theme.surfaceContainerLowest
    }
    Column {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 12
        VText {
            width: parent.width
            visible: card.title !== ""
            text: card.title
            font.bold: true
            font.pixelSize: VType.titleMedium
        }
        Column {
            id: inner
            width: parent.width
            spacing: 8
        }
    }
    TapTarget { enabled: card.opens; radius: 19; onActivated: card.opened() }
}
