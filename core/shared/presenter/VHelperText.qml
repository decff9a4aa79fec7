import QtQuick
import Velmar.Presenter
import Velmar.Theme

// The help sheet: a title, a text and "Fechar".
VScrollView {
    id: root
    property string title
    property string text
    signal closeRequested()
    implicitWidth: 470
    implicitHeight: Math.min(panel.implicitHeight, KitState.windowHeight > 0 ? KitState.windowHeight * 0.9 : panel.implicitHeight)

    ModalPanel {
        id: panel
        width: root.width - (root.scrollbar ? 15 : 0)
        padding: 24
        dragHandle: false
        Column {
            width: parent.width
            VText {
                width: parent.width
                text: root.title
                color: Theme.onSurface
                font.pixelSize: VType.titleLarge
                font.bold: true
            }
            Item { width: 1; height: 16 }
            VText {
                width: parent.width
                text: root.text
                color: Theme.onSurface
                font.pixelSize: VType.bodyMedium
            }
            Item { width: 1; height: 24 }
            VButton {
                width: parent.width
                label: "Fechar"
                onClicked: root.closeRequested()
            }
        }
    }
}
