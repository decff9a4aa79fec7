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
    // Plain children, not a loaded component: this file is itself built by an asynchronous
    // Loader, and a component declared here could not be made from that one's context.
    ShaderEffectSource {
        id: behind
        anchors.fill: parent
        sourceItem: frost.blurred ? frost.sourceItem : null
        sourceRect: frost.sourceRect
        visible: false
    }
    FastBlur { anchors.fill: parent; visible: frost.blurred; source: frost.blurred ? behind : null; radius: 64 }
}
