pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// A framed list: rows separated by thin lines, the outer corners curved with the frame.
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    readonly property var colors: { Theme.seed; Theme.dark; return Theme.colorsByToken("") }  // re-read when the theme changes
    implicitHeight: modules.length > 0 ? frame.height : 0

    Rectangle {
        id: frame
        objectName: "lvm01Frame"
        x: 25
        width: root.width - 50
        height: rows.implicitHeight + 2
        radius: 15
        color: "transparent"
        border.width: 1
        border.color: root.colors.color
        Column {
            id: rows
            x: 1; y: 1
            width: parent.width - 2
            Repeater {
                model: root.modules
                delegate: Column {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool first: index === 0
                    readonly property bool last: index === root.modules.length - 1
                    width: rows.width
                    Rectangle {
                        objectName: "lvm01Divider"
                        visible: !entry.first
                        width: parent.width
                        height: visible ? 1 : 0
                        color: root.colors.color
                    }
                    ListRow {
                        onModuleOpened: id => root.moduleOpened(id)
                        width: parent.width
                        module: entry.modelData
                        fill: root.colors.color
                        ink: root.colors.onColor
                        topRadius: entry.first ? 14 : 0
                        bottomRadius: entry.last ? 14 : 0
                        titleLines: 2
                        descriptionLines: 2
                    }
                }
            }
        }
    }
}
