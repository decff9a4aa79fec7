import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Theme

// An app bar action: an icon with a tooltip, ringed while the keyboard is on it.
VToolButton {
    id: action
    property string glyph
    property string tip
    ToolTip.text: tip
    ToolTip.visible: hovered && tip !== ""
    contentItem: VIcon { name: action.glyph; size: 22; color: Theme.onSurface }
}
