import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.App.Games.Game2048

// The board size, changed at once; choosing the size in force does nothing.
Item {
    id: sheet
    objectName: "settings2048Screen"
    required property Game2048Data game
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        width: parent.width
        VAppBar {
            Layout.fillWidth: true
            title: "Settings"
            leading: Component {
                ToolButton {
                    contentItem: VIcon { name: "EvaIcons.close"; size: 24 }
                    onClicked: VModal.closeTop(undefined)
                }
            }
        }
        VText { Layout.leftMargin: 16; text: "Grid Size:"; font.bold: true }
        Repeater {
            model: [3, 4, 5]
            delegate: RadioButton {
                required property int modelData
                objectName: "size" + modelData
                Layout.leftMargin: 8
                text: modelData + "x" + modelData
                checked: sheet.game.gridSize === modelData
                onClicked: sheet.game.setGridSize(modelData)
            }
        }
    }
}
