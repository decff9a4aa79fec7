import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections

// Square tiles in the surface colours, 1 to 9 columns (the module menu draws every section so).
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    signal moduleChosen()
    implicitHeight: modules.length > 0 ? grid.implicitHeight : 0
    QzGrid {
        id: grid
        x: SectionRules.gridMargin
        width: Math.max(0, root.width - 2 * SectionRules.gridMargin)
        breakpoints: SectionRules.gridBreakpoints("LGM03")
        horizontalSpacing: SectionRules.gridHorizontalSpacing("LGM03")
        verticalSpacing: SectionRules.gridVerticalSpacing("LGM03")
        itemCount: root.modules.length
        itemBuilder: Component {
            RoundedSquareCard {
                id: tile
                objectName: "menuTile"
                required property int index
                readonly property var module: root.modules[index] // qmllint disable unqualified
                colorSystem: "surface"
                title: module.title || ""
                icon: Component { ModuleIcon { iconName: tile.module.icon || ""; color: tile.contentColor } } // qmllint disable unqualified
                tapAction: () => { root.moduleOpened(module.id); root.moduleChosen() }
            }
        }
    }
}
