import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections

// Full-width cards with texts cleaned of markup and emoji, under a line across the window.
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    readonly property var colors: { Theme.seed; Theme.dark; return Theme.colorsByToken("background") }  // re-read when the theme changes
    implicitHeight: modules.length > 0 ? rows.implicitHeight : 0
    Column {
        id: rows
        width: root.width
        Rectangle { width: parent.width; height: 1; color: Theme.secondaryContainer }
        Repeater {
            model: root.modules
            delegate: FullRectangularCard {
                id: card
                required property var modelData
                width: rows.width // qmllint disable unqualified
                colorSystem: "background"
                title: SectionRules.cleanText(modelData.title || "")
                description: SectionRules.cleanText(modelData.description || "")
                leading: SectionRules.shown(modelData.icon) ? lead : null
                tapAction: () => root.moduleOpened(modelData.id)
                Component { id: lead; Item { implicitWidth: i.width + 25; implicitHeight: i.height
                    ModuleIcon { id: i; iconName: card.modelData.icon; color: root.colors.onColor } } } // qmllint disable unqualified
            }
        }
    }
}
