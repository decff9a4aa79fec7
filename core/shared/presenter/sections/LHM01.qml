import QtQuick
import Velmar.Presenter.Cards
import Velmar.Features.Module
import Velmar.Presenter.Sections

// A strip of suggestion cards.
Item {
    id: root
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
                onTap: () => ModuleActions.open(modelData)
            }
        }
    }
}
