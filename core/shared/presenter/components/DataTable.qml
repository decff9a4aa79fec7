import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Components
import QtQuick.Controls
import Velmar.Theme

// A table over a list model: a header that stays on top, fixed column widths, cells cut with an
// ellipsis, rows that drag sideways together with the header, a tint per row and a tap.
// Rows are ListView delegates, so only the visible ones exist.
// columns: [{ title: "Nome", role: "name", width: 160, align: "left"|"right"|"center" }]
// A column with `icon: true` draws cellIcon's {name, color} instead of text; one with
// `button: true` also reports a tap on it as cellTapped instead of rowTapped; one with `wrap: true`
// breaks its text over two lines; one with `picture: true` draws the picture its value addresses;
// one with `icons: true` draws cellIcons' row of small icons, each naming itself in a tooltip.
ListView {
    id: table

    property var columns: []
    property real rowHeight: 48
    property real headerHeight: 44
    // function(row, record) -> colour or "transparent"
    property var rowTint: null
    // function(role, value, record) -> text; the page's formatting lives in C++ and comes in here
    property var cellText: null
    // function(role, value, record) -> { name, color } for the icon columns
    property var cellIcon: null
    // function(role, value, record) -> [{ name, color, tip }] for the icon-row columns
    property var cellIcons: null
    // function(role, value, record) -> a text colour, or undefined for the table's own
    property var cellColor: null
    readonly property real tableWidth: {
        let w = 0
        for (let i = 0; i < columns.length; ++i) w += columns[i].width
        return w
    }
    signal rowTapped(int row, var record)
    signal cellTapped(int row, string role, var record)

    // The button column under x (row coordinates), or null.
    function buttonColumnAt(x) {
        let left = 0
        for (let i = 0; i < columns.length; ++i) {
            if (x >= left && x < left + columns[i].width) return columns[i].button ? columns[i] : null
            left += columns[i].width
        }
        return null
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalAndVerticalFlick
    contentWidth: Math.max(tableWidth, width)
    headerPositioning: ListView.OverlayHeader
    // No reuse: a row set aside for reuse is only hidden from drawing and keeps its place in
    // the Tab order, so Tab would land on it out of sight.
    reuseItems: false
    RowTabOrder { view: table }
    ScrollBar.vertical: ScrollBar {}
    ScrollBar.horizontal: ScrollBar {}

    // A row the keys reach from below (Shift+Tab) comes in at the top, where the header floats
    // over it: it goes just below the header instead.
    function keepBelowHeader(row) {
        const top = row.y - headerHeight
        if (top < contentY) contentY = Math.max(originY, top)
    }

    function alignmentOf(column) {
        return column.align === "right" ? Text.AlignRight : column.align === "center" ? Text.AlignHCenter : Text.AlignLeft
    }

    header: Rectangle {
        z: 2
        width: table.contentWidth // qmllint disable unqualified
        height: table.headerHeight // qmllint disable unqualified
        color: Theme.surfaceContainerHigh
        Row {
            height: parent.height
            Repeater {
                model: table.columns // qmllint disable unqualified
                Text {
                    required property var modelData
                    width: modelData.width
                    height: parent.height
                    leftPadding: 12
                    rightPadding: 12
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: table.alignmentOf(modelData) // qmllint disable unqualified
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.bold: true
                    color: Theme.onSurfaceVariant
                    text: modelData.title
                }
            }
        }
    }

    delegate: Rectangle {
        id: rowItem
        required property int index
        required property var record
        width: table.contentWidth // qmllint disable unqualified
        height: table.rowHeight // qmllint disable unqualified
        color: table.rowTint ? table.rowTint(index, record) : (index % 2 ? Theme.surfaceContainerLow : Theme.surface) // qmllint disable unqualified
        Row {
            height: parent.height
            Repeater {
                model: table.columns // qmllint disable unqualified
                Text {
                    id: cell
                    required property var modelData
                    readonly property var iconSpec: modelData.icon && table.cellIcon && rowItem.record
                                                    ? table.cellIcon(modelData.role, rowItem.record[modelData.role], rowItem.record) : null
                    width: modelData.width
                    height: parent.height
                    leftPadding: 12
                    rightPadding: 12
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: table.alignmentOf(modelData) // qmllint disable unqualified
                    elide: Text.ElideRight
                    // `wrap: true`: a long unbroken value (a link) runs on to a second line.
                    wrapMode: modelData.wrap ? Text.WrapAnywhere : Text.NoWrap
                    maximumLineCount: modelData.wrap ? 2 : 1
                    textFormat: Text.PlainText
                    color: {
                        const own = table.cellColor && rowItem.record
                                    ? table.cellColor(modelData.role, rowItem.record[modelData.role], rowItem.record) : undefined
                        return own !== undefined ? own : Theme.onSurface
                    }
                    text: {
                        if (cell.iconSpec || modelData.picture || modelData.icons) return ""
                        const v = rowItem.record ? rowItem.record[modelData.role] : undefined
                        if (table.cellText) return table.cellText(modelData.role, v, rowItem.record)
                        return v === undefined || v === null ? "" : String(v)
                    }
                    // `picture: true`: the value is a picture's address, drawn 35 by 35 with round
                    // corners; without one the column's icon stands in its place.
                    readonly property string pictureUrl: modelData.picture && rowItem.record && typeof rowItem.record[modelData.role] === "string"
                                                         ? rowItem.record[modelData.role] : ""
                    // Built only in a cell that shows a picture: every other cell of every row
                    // goes without.
                    Loader {
                        active: cell.pictureUrl !== ""
                        x: cell.modelData.align === "center" ? (cell.width - 35) / 2 : 12
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: ImageNetwork {
                            objectName: "cellPicture"
                            width: 35; height: 35
                            radius: 8
                            url: cell.pictureUrl
                        }
                    }
                    // Built only in the icon-row columns.
                    Loader {
                        active: !!cell.modelData.icons && !!table.cellIcons && !!rowItem.record
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: Row {
                            objectName: "cellIcons"
                            spacing: 6
                            Repeater {
                                model: table.cellIcons(cell.modelData.role, rowItem.record[cell.modelData.role], rowItem.record) // qmllint disable unqualified
                                VIcon {
                                    id: small
                                    required property var modelData
                                    objectName: "cellIcon_" + modelData.name
                                    readonly property string tip: modelData.tip || ""
                                    readonly property bool hovered: hover.hovered
                                    name: modelData.name
                                    size: 16
                                    opacity: 0.8
                                    color: modelData.color ? modelData.color : Theme.primary
                                    HoverHandler { id: hover }
                                    ToolTip.visible: small.hovered && small.tip !== ""
                                    ToolTip.text: small.tip
                                    ToolTip.delay: 500
                                }
                            }
                        }
                    }
                    VIcon {
                        visible: cell.iconSpec !== null && cell.pictureUrl === ""
                        x: cell.modelData.align === "center" ? (cell.width - width) / 2 : 12
                        anchors.verticalCenter: parent.verticalCenter
                        name: cell.iconSpec ? cell.iconSpec.name : ""
                        size: 20
                        color: cell.iconSpec && cell.iconSpec.color ? cell.iconSpec.color : Theme.onSurface
                    }
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.outlineVariant
        }
        TapHandler {
            onTapped: (point) => {
                const button = table.buttonColumnAt(point.position.x)
                if (button) table.cellTapped(rowItem.index, button.role, rowItem.record)
                else table.rowTapped(rowItem.index, rowItem.record)
            }
        }
        // From the keys a row opens as a whole, as a tap beside its buttons does.
        KeyTapItem {
            id: rowKeys
            anchors.fill: parent
            onActivated: table.rowTapped(rowItem.index, rowItem.record)
            onKeyboardFocusChanged: if (keyboardFocus) table.keepBelowHeader(rowItem) // qmllint disable unqualified
            // The mark goes just inside the part of the row in sight: outside it, the rows
            // either side and the header would cover it, and a wide row's ends lie out of view.
            Item {
                x: Math.max(0, table.contentX - table.originX) // qmllint disable unqualified
                width: Math.min(parent.width - x, table.width) // qmllint disable unqualified
                height: parent.height
                FocusRing { shown: rowKeys.keyboardFocus; radius: 3; outset: -2 }
            }
        }
    }
}
