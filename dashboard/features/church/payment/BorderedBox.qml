import QtQuick
import Velmar.Presenter
import Velmar.Theme

// A box with a thin border for the wizard's notices and summaries.
Rectangle {
    id: box
    default property alias items: inner.data
    width: parent ? parent.width : 320
    implicitHeight: inner.implicitHeight + 32
    radius: 16
    color: "transparent"
    border.color: Theme.outlineVariant
    border.width: 1
    Column {
        id: inner
        x: 16; y: 16
        width: box.width - 32
        spacing: 12
    }
}
