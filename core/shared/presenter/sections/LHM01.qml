import QtQuick
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections

// A strip of suggestion cards.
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
        Repeater {
            model: root.modules
            delegate: SmartSuggestionCard {
                required property var modelData
                title: modelData.title || ""
                description: modelData.description || ""
                tapAction: () => root.moduleOpened(modelData.id)
            }
        }
    }
}
