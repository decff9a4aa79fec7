import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Sections

// The open church's schedules, one card each.
Item {
    id: root
    property var modules: []
    implicitHeight: state.schedules.length > 0 ? strip.implicitHeight : 0

    LHWS01State { id: state }
    Component.onCompleted: state.load()

    SectionStrip {
        id: strip
        visible: state.schedules.length > 0
        width: root.width
        height: implicitHeight
        Repeater {
            id: cards
            model: state.schedules
            delegate: CardWSHorizontalWidget {
                required property var modelData
                schedule: modelData
            }
        }
    }
}
