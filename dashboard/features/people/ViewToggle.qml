import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Theme

// Grid first, list second; the button of the view shown is marked.
Row {
    id: root
    property bool gridView: true
    signal chosen(bool grid)
    spacing: 2
    // Its buttons are lower than the app bar's other actions: level with their middle, and kept
    // off the window's edge as far as their icons are.
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    rightPadding: 8
    Repeater {
        model: [{ grid: true, icon: "EvaIcons.gridOutline", tip: "Grade" }, { grid: false, icon: "EvaIcons.listOutline", tip: "Lista" }]
        ToolButton {
            id: toggle
            required property var modelData
            objectName: toggle.modelData.grid ? "gridViewButton" : "tableViewButton"
            checked: root.gridView === toggle.modelData.grid
            ToolTip.text: toggle.modelData.tip
            ToolTip.visible: hovered
            contentItem: VIcon { name: toggle.modelData.icon; size: 22; color: toggle.checked ? Theme.primary : Theme.onSurfaceVariant }
            background: Rectangle { radius: 8; color: toggle.checked ? Theme.secondaryContainer : "transparent" }
            onClicked: root.chosen(toggle.modelData.grid)
        }
    }
}
