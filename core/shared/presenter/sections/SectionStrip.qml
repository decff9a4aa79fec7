import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Sections

// The horizontal frame of the strips: a row scrolled sideways (mouse drag too) keeping 24 at
// both ends, as high as its tallest item; items centred unless aligned to the top.
VScrollView {
    id: root
    default property alias items: row.data
    property real spacing: SectionRules.stripGap
    property bool trailingGap: true     // the gap follows every item, the last one too
    property bool alignTop: false
    property real endSpace: SectionRules.stripEnd
    axis: Qt.Horizontal
    implicitHeight: row.height
    implicitWidth: 400

    Row {
        id: row
        x: root.endSpace
        spacing: root.spacing
        onChildrenChanged: Qt.callLater(root.place) // qmllint disable type
        onHeightChanged: root.place()
    }
    Item { x: row.x + row.width + (root.trailingGap && row.children.length ? root.spacing : 0); width: root.endSpace; height: 1 }

    function place() {
        const children = row.children
        for (let i = 0; i < children.length; ++i) {
            const c = children[i]
            if (c.delegate !== undefined) continue
            c.y = alignTop ? 0 : Math.max(0, (row.height - c.height) / 2)
        }
    }
}
