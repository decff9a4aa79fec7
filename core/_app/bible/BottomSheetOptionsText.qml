import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter

// The book and chapter picker: closes with {"book", "chapter"} when a chapter is tapped,
// without a result from its close button.
Item {
    id: sheet
    objectName: "bookPicker"
    // {name, abbrev (upper case), chapterCount} per book.
    property var books: []
    implicitHeight: 640

    // The list's top and bottom room is the sheet's too, not a gap onto the page behind.
    Rectangle { anchors.fill: parent; color: Theme.surface }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        VAppBar {
            Layout.fillWidth: true
            title: "Bíblia"
            centerTitle: true
            leading: Component {
                ToolButton {
                    objectName: "closePicker"
                    contentItem: VIcon { name: "EvaIcons.close"; size: 24 }
                    onClicked: VModal.closeTop(undefined)
                }
            }
        }
        ListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: sheet.books
            header: Item { width: 1; height: 12 }
            footer: Item { width: 1; height: 12 }
            delegate: CardBookOfBible {
                required property var modelData
                required property int index
                width: list.width
                book: modelData
                bookIndex: index
            }
        }
    }
}
