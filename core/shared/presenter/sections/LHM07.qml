import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections

// Discovery cards with the tag at the end and the icon in front.
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    readonly property var colors: { Theme.seed; Theme.dark; return Theme.colorsByToken("") }  // re-read when the theme changes
    implicitHeight: modules.length > 0 ? strip.implicitHeight : 0
    SectionStrip {
        id: strip
        width: root.width
        height: implicitHeight
        Repeater {
            model: root.modules
            delegate: DiscoverMoreCard {
                id: card
                required property var modelData
                title: modelData.title || ""
                description: modelData.description || ""
                trailing: SectionRules.shown(modelData.tag) ? tagText : null
                leading: SectionRules.shown(modelData.icon) ? iconItem : null
                tapAction: () => root.moduleOpened(modelData.id)
                Component { id: tagText; VText { text: card.modelData.tag; maxLines: 1; color: root.colors.onColor } } // qmllint disable unqualified
                Component { id: iconItem; ModuleIcon { iconName: card.modelData.icon; color: root.colors.onColor } } // qmllint disable unqualified
            }
        }
    }
}
