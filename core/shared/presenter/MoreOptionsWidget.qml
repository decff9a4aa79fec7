pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter
import QtQuick.Controls.impl
import Velmar.Theme

// The actions sheet: one row per OptionsMenu entry. Entries close the sheet themselves.
ModalPanel {
    id: root
    property list<OptionsMenu> options
    implicitWidth: 360

    Column {
        id: rows
        width: parent.width
        Repeater {
            model: root.options.length
            delegate: Rectangle {
                id: row
                required property int index
                readonly property OptionsMenu option: root.options[index]
                width: rows.width
                implicitHeight: Math.max(icon.height, labelText.implicitHeight) + 40
                color: tap.pressed ? Qt.alpha(Theme.onSurface, 0.1) : hover.hovered ? Qt.alpha(Theme.onSurface, 0.05) : "transparent"
                VIcon {
                    id: icon
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.option.icon
                    size: 24
                    color: Theme.onSurface
                }
                VText {
                    id: labelText
                    x: 24 + 24 + 16
                    width: parent.width - x - 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.option.label
                    color: Theme.onSurface
                    font.pixelSize: VType.titleMedium
                    font.bold: true
                }
                HoverHandler { id: hover }
                TapTarget { id: tap; onActivated: row.option.tap() }
            }
        }
        Item { width: 1; height: 0 }  // room for the window's bottom inset (none on the desktop)
    }
}
