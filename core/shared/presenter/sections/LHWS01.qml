import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Sections

// The open church's schedules, one card each.
Item {
    id: root
    property var modules: []
    implicitHeight: controller.schedules.length > 0 ? strip.implicitHeight : 0

    LHWS01State { id: controller }
    Component.onCompleted: controller.load()

    SectionStrip {
        id: strip
        visible: controller.schedules.length > 0
        width: root.width
        height: implicitHeight
        Repeater {
            id: cards
            model: controller.schedules
            delegate: CardWSHorizontalWidget {
                required property var modelData
                schedule: modelData
            }
        }
    }
}
