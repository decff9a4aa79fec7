import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections

// Wide list buttons in one to three columns.
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    readonly property real inner: Math.max(0, width - 2 * SectionRules.gridMargin)
    implicitHeight: modules.length > 0 ? grid.implicitHeight : 0

    Grid {
        id: grid
        x: SectionRules.gridMargin
        columns: SectionRules.lgm01Columns(root.inner)
        columnSpacing: 25
        rowSpacing: 20
        verticalItemAlignment: Grid.AlignTop
        Repeater {
            model: root.modules
            delegate: RoundedRectangularCard {
                id: entry
                required property var modelData
                width: SectionRules.lgm01ItemWidth(root.inner) // qmllint disable unqualified
                title: modelData.title || ""
                icon: Component { ModuleIcon { iconName: entry.modelData.icon || ""; color: entry.contentColor } } // qmllint disable unqualified
                tapAction: () => root.moduleOpened(modelData.id)
            }
        }
    }
}
