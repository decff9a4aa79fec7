import QtQuick
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections

// Portrait pictures (the module's icon field is the picture's address).
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    implicitHeight: modules.length > 0 ? strip.implicitHeight + 15 : 0
    SectionStrip {
        id: strip
        width: root.width
        height: implicitHeight
        Repeater {
            model: root.modules
            delegate: VerticalPictureCard {
                required property var modelData
                imageUrl: modelData.icon || ""
                tapAction: () => root.moduleOpened(modelData.id)
            }
        }
    }
}
