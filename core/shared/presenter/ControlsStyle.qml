import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmar.Theme

// The controls' style and its colours, which follow the theme under `target`: every control
// there takes them, however late it is made. The style is the largest module of all and no
// start page needs it, so VFeedbackHost imports it (this file) a moment after the first frame,
// off the UI thread; QtQuick.Controls is imported too, for the controls the pages and the
// shared tooltip make from it.
// The window takes them as well: a dialog of the controls is drawn in the window's overlay and
// takes its colours from the window, not from the item it is declared in. A popup built on the
// templates has no colours of its own, and a control made inside it once it stands in the window
// (a list's rows) takes the style's defaults instead of the window's: the kit's modal frames are
// given them through style().
Item {
    property Item target
    readonly property QtObject window: target ? target.Window.window : null
    onTargetChanged: apply()
    onWindowChanged: apply()
    Component.onCompleted: apply()
    function apply() {
        for (const styled of [target, window]) style(styled)
    }
    function style(styled) {
        if (!styled) return
        styled.Material.theme = Qt.binding(() => Theme.dark ? Material.Dark : Material.Light)
        styled.Material.accent = Qt.binding(() => Theme.primary)
        styled.Material.primary = Qt.binding(() => Theme.primary)
        styled.Material.background = Qt.binding(() => Theme.surface)
        styled.Material.foreground = Qt.binding(() => Theme.onSurface)
    }
}
