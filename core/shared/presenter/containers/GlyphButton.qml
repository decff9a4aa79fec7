import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers

// A transparent icon button in the on-surface colour.
Item {
    id: root
    property string icon
    property color color: Theme.onSurface
    property real size: 24
    signal clicked()
    implicitWidth: size + 24
    implicitHeight: size + 24
    Rectangle { anchors.fill: parent; radius: width / 2; color: Qt.alpha(root.color, tap.pressed ? 0.16 : hover.hovered ? 0.08 : 0) }
    KitGlyph { anchors.centerIn: parent; name: root.icon; size: root.size; color: root.color }
    HoverHandler { id: hover }
    // A button's click is its own: a row or card under it that opens on a tap must not open too.
    TapTarget { id: tap; keepsPress: true; radius: width / 2 + 3; onActivated: root.clicked() }
}
