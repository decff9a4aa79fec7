import QtQuick
import Qt5Compat.GraphicalEffects

// What lies behind a glass panel, blurred. The blur is a shader: without a GPU, without a
// backdrop (or while the backdrop is the panel's own ancestor, which a layer cannot sample)
// nothing is drawn and the panel's translucent fill alone stands for the glass.
Item {
    id: root
    property Item backdrop
    property real blur: 10
    property real radius: 24
    readonly property bool gpu: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    readonly property bool active: gpu && backdrop !== null && backdrop.visible && width > 0 && height > 0

    Loader {
        anchors.fill: parent
        active: root.active
        sourceComponent: Item {
            ShaderEffectSource {
                id: behind
                anchors.fill: parent
                visible: false
                live: true
                recursive: false
                hideSource: false
                sourceItem: root.backdrop
                sourceRect: {
                    // A binding does not follow an ancestor's move (a sheet sliding in, a panel
                    // dragged): reading every ancestor's geometry makes it do so.
                    for (let i = root; i; i = i.parent) void (i.x + i.y + i.scale)
                    for (let j = root.backdrop; j; j = j.parent) void (j.x + j.y + j.scale)
                    void (root.width + root.height)
                    const p = root.mapToItem(root.backdrop, 0, 0)
                    return Qt.rect(p.x, p.y, root.width, root.height)
                }
            }
            FastBlur {
                id: blurred
                anchors.fill: parent
                visible: false
                source: behind
                radius: root.blur * 2
                cached: false
            }
            Rectangle { id: mask; anchors.fill: parent; radius: root.radius; visible: false }
            OpacityMask {
                anchors.fill: parent
                source: blurred
                maskSource: mask
            }
        }
    }
}
