import QtQuick
import Qt5Compat.GraphicalEffects

// The frosting of the landscape panel: what lies under it, blurred. Kept in a file of its own
// so the effects module loads with the panel's Loader, after the page is on screen.
Item {
    id: frost
    property Item sourceItem
    property rect sourceRect

    ShaderEffectSource { id: behind; anchors.fill: parent; sourceItem: frost.sourceItem; sourceRect: frost.sourceRect; visible: false }
    FastBlur { anchors.fill: parent; source: behind; radius: 64 }
}
