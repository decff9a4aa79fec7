pragma ComponentBehavior: Bound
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

    // Plain children, not a Loader's component, which the engine refused to build here ("bound
    // component outside its creation context"). While inactive they sample nothing.
    ShaderEffectSource {
        id: behind
        anchors.fill: parent
        visible: false
        live: root.active
        recursive: false
        hideSource: false
        sourceItem: root.active ? root.backdrop : null
        sourceRect: root.shownRect
    }
    // Where the panel stands over its backdrop, followed frame by frame: a sheet sliding in moves
    // the panel without changing any of its own coordinates.
    property rect shownRect
    function place() {
        if (!root.active) return
        const p = root.mapToItem(root.backdrop, 0, 0)
        if (p.x !== shownRect.x || p.y !== shownRect.y || root.width !== shownRect.width || root.height !== shownRect.height)
            shownRect = Qt.rect(p.x, p.y, root.width, root.height)
    }
    onActiveChanged: place()
    Connections {
        target: root.active ? root.Window.window : null
        function onAfterAnimating() { root.place() }
    }
    FastBlur {
        id: blurred
        anchors.fill: parent
        visible: false
        source: root.active ? behind : null
        radius: root.blur * 2
        cached: false
    }
    Rectangle { id: mask; anchors.fill: parent; radius: root.radius; visible: false }
    OpacityMask {
        anchors.fill: parent
        visible: root.active
        source: root.active ? blurred : null
        maskSource: mask
    }
}
