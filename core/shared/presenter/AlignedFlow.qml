import QtQuick

// A wrapping row whose lines keep together at the left, centre or right of the width it is
// given: the flow is as wide as its widest line and `alignment` places it. Children keep their
// order, so Tab meets them in the order they are drawn.
Item {
    id: root
    default property alias content: flow.data
    property int alignment: Qt.AlignLeft        // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight
    property alias spacing: flow.spacing
    readonly property alias flow: flow

    implicitWidth: flow.oneLine
    implicitHeight: flow.height

    Flow {
        id: flow
        objectName: "alignedFlow"
        // Flow places only shown items with a size (a Repeater has none).
        function placed(item) { return item.visible && item.width > 0 && item.height > 0 }
        readonly property real oneLine: {
            let total = 0
            let count = 0
            const items = children
            for (let i = 0; i < items.length; ++i) {
                const child = items[i]
                if (!placed(child)) continue
                total += child.width + (count > 0 ? spacing : 0)
                ++count
            }
            return total
        }
        // The widest line once wrapped at the given width, the way Flow breaks them.
        readonly property real widest: {
            let best = 0
            let line = 0
            const items = children
            for (let i = 0; i < items.length; ++i) {
                const child = items[i]
                if (!placed(child)) continue
                const next = line > 0 ? line + spacing + child.width : child.width
                if (line > 0 && next > root.width) {
                    best = Math.max(best, line)
                    line = child.width
                } else {
                    line = next
                }
            }
            return Math.min(root.width, Math.max(best, line))
        }
        width: widest
        // The width settles while the children are made (a dialog opens in that same pass), so
        // the lines are laid out again at once rather than at the next frame.
        onWidthChanged: forceLayout()
        x: root.alignment === Qt.AlignRight ? root.width - width
         : root.alignment === Qt.AlignHCenter ? (root.width - width) / 2 : 0
    }
}
