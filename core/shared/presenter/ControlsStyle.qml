import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmar.Theme

// The controls' style and its colours, which follow the theme under `target`: every control
// there takes them, however late it is made. The style is the largest module of all and no
// start page needs it, so VFeedbackHost imports it (this file) a moment after the first frame,
// off the UI thread; QtQuick.Controls is imported too, for the controls the pages and the
// shared tooltip make from it.
Item {
    property Item target
    onTargetChanged: apply()
    Component.onCompleted: apply()
    function apply() {
        if (!target) return
        target.Material.theme = Qt.binding(() => Theme.dark ? Material.Dark : Material.Light)
        target.Material.accent = Qt.binding(() => Theme.primary)
        target.Material.primary = Qt.binding(() => Theme.primary)
        target.Material.background = Qt.binding(() => Theme.surface)
        target.Material.foreground = Qt.binding(() => Theme.onSurface)
    }
}
