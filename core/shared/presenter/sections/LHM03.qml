pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// Headline panels, drawn only in data-saving mode (they follow the setting at once).
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    readonly property var colors: { Theme.seed; Theme.dark; return Theme.colorsByToken("") }  // re-read when the theme changes
    readonly property bool active: SectionSettings.dataSavingMode
    readonly property real window: KitState.windowWidth > 0 ? KitState.windowWidth : width
    implicitHeight: modules.length > 0 && active ? strip.implicitHeight : 0
    SectionStrip {
        id: strip
        width: root.width
        height: implicitHeight
        alignTop: true
        visible: root.active
        Repeater {
            model: root.active ? root.modules : []
            delegate: Rectangle {
                id: panel
                required property var modelData
                readonly property bool tagShown: SectionRules.shown(modelData.tag)
                readonly property bool titleShown: SectionRules.shown(modelData.title)
                readonly property bool descriptionShown: SectionRules.shown(modelData.description)
                width: SectionRules.lhm03Width(root.window, root.modules.length)
                height: col.implicitHeight + 48
                radius: 15
                color: root.colors.color
                Rectangle { anchors.fill: parent; radius: 15; visible: tap.pressed; color: Qt.alpha(root.colors.onColor, 0.12) }
                TapTarget { id: tap; radius: 18; onActivated: root.moduleOpened(panel.modelData.id) }
                Column {
                    id: col
                    x: 24; y: 24
                    width: parent.width - 48
                    VText { visible: panel.tagShown; width: parent.width; text: panel.tagShown ? panel.modelData.tag : ""
                            color: root.colors.onColor; font.pixelSize: VType.bodyMedium }
                    Item { width: 1; height: panel.tagShown ? 15 : 0 }
                    VText { visible: panel.titleShown; width: parent.width; text: panel.titleShown ? panel.modelData.title : ""
                            color: root.colors.onColor; font.pixelSize: 28 * Theme.fontScale }
                    Item { width: 1; height: panel.titleShown && panel.descriptionShown ? 10 : 0 }
                    VText { visible: panel.descriptionShown; width: parent.width
                            text: panel.descriptionShown ? panel.modelData.description : ""
                            color: root.colors.onColor; font.pixelSize: VType.bodyLarge }
                }
            }
        }
    }
}
