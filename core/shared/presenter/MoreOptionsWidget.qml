pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter
import QtQuick.Controls.impl
import Velmar.Theme

// The actions sheet: one row per OptionsMenu entry. Entries close the sheet themselves.
// Opened from the keyboard, the first entry takes the keys; Up and Down walk the entries.
ModalPanel {
    id: root
    property list<OptionsMenu> options
    implicitWidth: 360

    // Called by the modal host when a key opened the sheet.
    function takeKeys() { focusEntry(0) }
    function focusEntry(index) {
        const row = entries.itemAt(index)
        if (row) row.keys.forceActiveFocus(Qt.TabFocusReason) // qmllint disable type
    }

    Column {
        id: rows
        width: parent.width
        Repeater {
            id: entries
            model: root.options.length
            delegate: Rectangle {
                id: row
                required property int index
                readonly property OptionsMenu option: root.options[index]
                readonly property alias keys: tap
                width: rows.width
                implicitHeight: Math.max(icon.height, labelText.implicitHeight) + 40
                color: tap.pressed ? Qt.alpha(Theme.onSurface, 0.1)
                     : tap.keyboardFocus ? Qt.alpha(Theme.primary, 0.08)
                     : hover.hovered ? Qt.alpha(Theme.onSurface, 0.05) : "transparent"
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
                // The ring inside the row: the rows reach the panel's edges, where the
                // dialog's frame clips.
                TapTarget {
                    id: tap
                    ringOutset: -4
                    onActivated: row.option.tap()
                    Keys.onDownPressed: root.focusEntry(row.index + 1)
                    Keys.onUpPressed: root.focusEntry(row.index - 1)
                }
            }
        }
        Item { width: 1; height: 0 }  // room for the window's bottom inset (none on the desktop)
    }
}
