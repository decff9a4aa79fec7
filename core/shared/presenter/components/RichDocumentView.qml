import QtQuick
import QtQuick.Layouts
import Velmar.Presenter.Components
import Velmar.Theme

// A rich document (nodes with "nodeType", "content", "marks") drawn as text rows: headings,
// paragraphs, quotes and list items, each with its own delegate. It runs nothing and loads
// nothing: the rows hold escaped text and the bold, italic and underline tags only.
ColumnLayout {
    id: view
    property alias document: doc.document
    // Sizes of heading levels 1 to 6.
    property var headingSizes: [32, 28, 24, 20, 18, 16]
    property real bodySize: 16
    spacing: 12

    RichDocument { id: doc }

    component RowText: Text {
        Layout.fillWidth: true
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        color: Theme.onSurface
        font.pixelSize: view.bodySize // qmllint disable unqualified
    }

    Repeater {
        model: doc.rows
        delegate: Loader {
            id: row
            required property var modelData
            Layout.fillWidth: true
            sourceComponent: modelData.kind === "heading" ? heading
                           : modelData.kind === "blockquote" ? quote
                           : modelData.kind === "list-item" ? listItem : paragraph
            Component {
                id: paragraph
                RowText { objectName: "richParagraph"; text: row.modelData.html } // qmllint disable unqualified
            }
            Component {
                id: heading
                RowText {
                    objectName: "richHeading" + row.modelData.level // qmllint disable unqualified
                    text: row.modelData.html // qmllint disable unqualified
                    font.bold: true
                    font.pixelSize: view.headingSizes[row.modelData.level - 1] // qmllint disable unqualified
                }
            }
            Component {
                id: quote
                RowLayout {
                    objectName: "richQuote"
                    spacing: 12
                    Rectangle { Layout.fillHeight: true; implicitWidth: 4; radius: 2; color: Theme.primary }
                    RowText { text: row.modelData.html; color: Theme.onSurfaceVariant; font.italic: true } // qmllint disable unqualified
                }
            }
            Component {
                id: listItem
                RowLayout {
                    objectName: "richListItem"
                    spacing: 8
                    Item { implicitWidth: 20 * (row.modelData.indent - 1) } // qmllint disable unqualified
                    Text {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: 24
                        text: row.modelData.marker // qmllint disable unqualified
                        color: Theme.onSurface
                        font.pixelSize: view.bodySize // qmllint disable unqualified
                        horizontalAlignment: Text.AlignRight
                    }
                    RowText { text: row.modelData.html; color: row.modelData.quoted ? Theme.onSurfaceVariant : Theme.onSurface } // qmllint disable unqualified
                }
            }
        }
    }
}
