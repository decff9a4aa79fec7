import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// One module or person of an editing page with its four rights as chips.
Rectangle {
    id: card
    property string name
    property var rights: [false, false, false, false]
    // right: 0 "Ver", 1 "Criar", 2 "Editar", 3 "Excluir".
    signal chipToggled(int right, bool selected)
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.surfaceContainerLow

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        Text { Layout.fillWidth: true; text: card.name; font.bold: true; color: Theme.onSurface; wrapMode: Text.Wrap; textFormat: Text.PlainText }
        Text { text: "Marque as opções permitidas"; font.pixelSize: 12; color: Theme.onSurfaceVariant }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: ["Ver", "Criar", "Editar", "Excluir"]
                delegate: Rectangle {
                    id: chip
                    required property int index
                    required property string modelData
                    readonly property bool selected: !!card.rights[index]
                    objectName: "chip" + modelData
                    implicitWidth: chipText.implicitWidth + 32
                    implicitHeight: 32
                    radius: 8
                    color: selected ? Theme.secondaryContainer : "transparent"
                    border.width: selected ? 0 : 1
                    border.color: Theme.outline
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: (chip.selected ? "✓ " : "") + chip.modelData
                        color: chip.selected ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
                        font.pixelSize: 14
                    }
                    TapTarget { objectName: "chipKeys"; onActivated: card.chipToggled(chip.index, !chip.selected) }
                }
            }
        }
    }
}
