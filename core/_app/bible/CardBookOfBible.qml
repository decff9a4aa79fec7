import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter

// One book in the picker; expands into its chapter numbers.
Column {
    id: card
    required property var book
    required property int bookIndex
    property bool expanded: false
    objectName: "book" + bookIndex

    Rectangle {
        width: card.width
        height: 50 + 24
        color: headHover.hovered || head.pressed ? Theme.secondaryContainer : Theme.surface
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 25
            anchors.rightMargin: 25
            spacing: 15
            Rectangle {
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
                radius: 25
                color: Theme.primaryContainer
                VText {
                    anchors.centerIn: parent
                    text: card.book.abbrev
                    font.bold: true
                    font.pixelSize: VType.titleMedium
                    color: Theme.onPrimaryContainer
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                VText { Layout.fillWidth: true; text: card.book.name; font.bold: true; font.pixelSize: VType.titleMedium }
                VText { Layout.fillWidth: true; objectName: "chapterCount"; text: card.book.chapterCount + (card.book.chapterCount === 1 ? " capítulo" : " capítulos") }
            }
            VIcon {
                name: card.expanded ? "EvaIcons.chevronUpOutline" : "EvaIcons.chevronDownOutline"
                color: Theme.primary
            }
        }
        HoverHandler { id: headHover; cursorShape: Qt.PointingHandCursor }
        TapTarget {
            id: head
            objectName: "bookHead"
            anchors.margins: 3
            radius: 4
            onActivated: card.expanded = !card.expanded
        }
    }
    Item {
        visible: card.expanded
        width: card.width
        height: grid.height + 20
        Flow {
            id: grid
            x: 25; y: 10
            width: parent.width - 50
            spacing: 10
            readonly property int columns: Math.max(1, Math.ceil((width + 10) / (80 + 10)))
            readonly property real cell: (width - (columns - 1) * 10) / columns
            Repeater {
                model: card.expanded ? card.book.chapterCount : 0
                delegate: Rectangle {
                    id: chapterCell
                    required property int index
                    objectName: "chapter" + index
                    width: grid.cell; height: grid.cell
                    radius: width / 2
                    color: cellHover.hovered || cellArea.pressed ? Theme.primaryContainer : Theme.secondaryContainer
                    VText { anchors.centerIn: parent; text: chapterCell.index + 1; font.pixelSize: VType.titleLarge }
                    HoverHandler { id: cellHover; cursorShape: Qt.PointingHandCursor }
                    TapTarget {
                        id: cellArea
                        radius: chapterCell.radius + 3
                        onActivated: VModal.closeTop({ book: card.bookIndex, chapter: chapterCell.index })
                    }
                }
            }
        }
    }
}
