import QtQuick
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections

// A strip of round shortcut buttons.
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    implicitHeight: modules.length > 0 ? strip.implicitHeight : 0
    SectionStrip {
        id: strip
        width: root.width
        height: implicitHeight
        alignTop: true
        trailingGap: false
        Repeater {
            model: root.modules
            delegate: RoundCard {
                id: card
                required property var modelData
                label: modelData.title || ""
                child: Component { ModuleIcon { iconName: card.modelData.icon || ""; size: 22; color: card.contentColor } } // qmllint disable unqualified
                tapAction: () => root.moduleOpened(modelData.id)
            }
        }
    }
}
