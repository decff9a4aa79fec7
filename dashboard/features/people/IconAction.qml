import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Theme

// An app bar action: an icon with a tooltip.
ToolButton {
    property string icon
    property string tip
    ToolTip.text: tip
    ToolTip.visible: hovered && tip !== ""
    contentItem: VIcon { name: parent.icon; size: 22; color: Theme.onSurface }
}
