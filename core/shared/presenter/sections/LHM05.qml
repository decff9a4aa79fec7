pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// Title-and-description panels.
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    readonly property var colors: { Theme.seed; Theme.dark; return Theme.colorsByToken("") }  // re-read when the theme changes
    readonly property real window: KitState.windowWidth > 0 ? KitState.windowWidth : width
    implicitHeight: modules.length > 0 ? strip.implicitHeight : 0
    SectionStrip {
        id: strip
        width: root.width
        height: implicitHeight
        Repeater {
            model: root.modules
            delegate: Rectangle {
                id: panel
                required property var modelData
                readonly property bool titleShown: SectionRules.shown(modelData.title)
                readonly property bool descriptionShown: SectionRules.shown(modelData.description)
                width: SectionRules.lhm05Width(root.window, root.modules.length)
                height: Math.max(55, col.implicitHeight + 48)
                radius: 15
                color: root.colors.color
                Rectangle { anchors.fill: parent; radius: 15; visible: tap.pressed; color: Qt.alpha(root.colors.onColor, 0.12) }
                TapTarget { id: tap; radius: 18; onActivated: root.moduleOpened(panel.modelData.id) }
                Column {
                    id: col
                    x: 24
                    width: parent.width - 48
                    anchors.verticalCenter: parent.verticalCenter
                    VText { visible: panel.titleShown; width: parent.width; text: panel.titleShown ? panel.modelData.title : ""
                            color: root.colors.onColor; font.pixelSize: VType.titleLarge }
                    Item { width: 1; height: panel.titleShown && panel.descriptionShown ? 8 : 0 }
                    VText { visible: panel.descriptionShown; width: parent.width
                            text: panel.descriptionShown ? panel.modelData.description : ""
                            color: root.colors.onColor; font.pixelSize: VType.bodyMedium }
                }
            }
        }
    }
}
