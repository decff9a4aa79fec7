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
    Repeater {
        model: [{ grid: true, icon: "EvaIcons.gridOutline", tip: "Grade" }, { grid: false, icon: "EvaIcons.listOutline", tip: "Lista" }]
        ToolButton {
            required property var modelData
            objectName: modelData.grid ? "gridViewButton" : "tableViewButton"
            checked: root.gridView === modelData.grid
            ToolTip.text: modelData.tip
            ToolTip.visible: hovered
            contentItem: VIcon { name: modelData.icon; size: 22; color: parent.checked ? Theme.primary : Theme.onSurfaceVariant }
            background: Rectangle { radius: 8; color: parent.checked ? Theme.secondaryContainer : "transparent" }
            onClicked: root.chosen(modelData.grid)
        }
    }
}
