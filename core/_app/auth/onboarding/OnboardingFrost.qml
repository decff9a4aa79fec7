import QtQuick
import Qt5Compat.GraphicalEffects
import Velmar.Theme

// The frosting of the landscape panel: what lies under it, blurred. Kept in a file of its own
// so the effects module loads with the panel's Loader, after the page is on screen. The blur
// is a shader: without a GPU the panel is filled instead, so the cards under it never show
// through.
Item {
    id: frost
    property Item sourceItem
    property rect sourceRect
    readonly property bool blurred: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown

    Rectangle { anchors.fill: parent; visible: !frost.blurred; color: Theme.surface }
    Loader {
        anchors.fill: parent
        active: frost.blurred
        sourceComponent: Item {
            ShaderEffectSource { id: behind; anchors.fill: parent; sourceItem: frost.sourceItem; sourceRect: frost.sourceRect; visible: false }
            FastBlur { anchors.fill: parent; source: behind; radius: 64 }
        }
    }
}
