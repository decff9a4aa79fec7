import QtQuick
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter

// A titled group of settings rows: the title in upper case over a rounded container whose rows
// are separated by 2-unit dividers.
ColumnLayout {
    id: box
    property string title
    default property alias rows: list.data
    Layout.fillWidth: true
    spacing: 8

    VText {
        Layout.leftMargin: 4
        text: box.title.toUpperCase()
        font.bold: true
        color: Theme.primary
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: list.implicitHeight
        radius: 16
        color: Theme.surfaceContainerLowest
        clip: true
        ColumnLayout {
            id: list
            width: parent.width
            spacing: 0
        }
    }
}
