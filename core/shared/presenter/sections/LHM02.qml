pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// A strip of flat buttons: icon and title.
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
            delegate: Rectangle {
                id: button
                required property var modelData
                readonly property bool hasIcon: modelData.icon !== undefined && modelData.icon !== null
                readonly property bool titleShown: SectionRules.shown(modelData.title)
                width: content.implicitWidth + 32
                height: content.implicitHeight + 32
                radius: 15
                color: root.colors.color
                Rectangle { anchors.fill: parent; radius: 15; visible: tap.pressed; color: Qt.alpha(root.colors.onColor, 0.12) }
                TapTarget { id: tap; radius: 18; onActivated: root.moduleOpened(button.modelData.id) }
                Row {
                    id: content
                    x: 16; y: 16
                    spacing: button.hasIcon && button.titleShown ? 8 : 0
                    ModuleIcon {
                        visible: button.hasIcon
                        width: visible ? size : 0
                        iconName: button.hasIcon ? button.modelData.icon : ""
                        color: root.colors.onColor
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    VText {
                        visible: button.titleShown
                        text: button.titleShown ? button.modelData.title : ""
                        width: visible ? implicitWidth : 0
                        maxLines: 1
                        font.pixelSize: VType.titleMedium
                        color: root.colors.onColor
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
