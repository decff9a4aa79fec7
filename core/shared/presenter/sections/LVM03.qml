pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections

// The kit's horizontal cards, one under the other, each ending in its chevron.
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    implicitHeight: modules.length > 0 ? rows.implicitHeight : 0
    Column {
        id: rows
        width: root.width
        Repeater {
            model: root.modules
            delegate: BasicHorizontalCard {
                required property var modelData
                width: rows.width
                title: modelData.title || ""
                description: modelData.description || ""
                horizontalPadding: 25
                verticalPadding: 15
                tapAction: () => root.moduleOpened(modelData.id)
            }
        }
    }
}
