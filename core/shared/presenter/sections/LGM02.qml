import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections

// A dense grid of round shortcut buttons, 1 to 14 columns.
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    implicitHeight: modules.length > 0 ? grid.implicitHeight : 0
    QzGrid {
        id: grid
        x: SectionRules.gridMargin
        width: Math.max(0, root.width - 2 * SectionRules.gridMargin)
        breakpoints: SectionRules.gridBreakpoints("LGM02")
        horizontalSpacing: SectionRules.gridHorizontalSpacing("LGM02")
        verticalSpacing: SectionRules.gridVerticalSpacing("LGM02")
        itemCount: root.modules.length
        itemBuilder: Component {
            Item {
                required property int index
                readonly property var module: root.modules[index] // qmllint disable unqualified
                implicitHeight: card.implicitHeight
                RoundCard {
                    id: card
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: parent.module.title || ""
                    child: Component { ModuleIcon { iconName: card.parent.module.icon || ""; color: card.contentColor } } // qmllint disable unqualified
                    tapAction: () => root.moduleOpened(parent.module.id)
                }
            }
        }
    }
}
