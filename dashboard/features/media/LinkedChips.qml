import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// A heading and one chip per linked record, each with its delete mark, then "Adicionar".
ColumnLayout {
    id: root
    property string heading
    property var chips: []       // [{ label }]
    property bool addable: true
    signal removeRequested(int index)
    signal addRequested()
    Layout.fillWidth: true
    spacing: 8
    VText { visible: root.heading !== ""; text: root.heading; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: root.chips
            Rectangle {
                id: entry
                required property var modelData
                required property int index
                height: 34
                width: chipRow.implicitWidth + 20
                radius: 8
                color: Theme.secondaryContainer
                Row {
                    id: chipRow
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    VText { text: entry.modelData.label; color: Theme.onSecondaryContainer; anchors.verticalCenter: parent.verticalCenter }
                    VIcon {
                        objectName: "removeChip" + entry.index
                        name: "EvaIcons.close"
                        size: 16
                        color: Theme.onSecondaryContainer
                        anchors.verticalCenter: parent.verticalCenter
                        TapTarget { radius: 11; onActivated: root.removeRequested(entry.index) }
                    }
                }
            }
        }
        Rectangle {
            objectName: "addChip"
            visible: root.addable
            height: 34
            width: addRow.implicitWidth + 20
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: Theme.outline
            Row {
                id: addRow
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                VIcon { name: "EvaIcons.plus"; size: 16; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                VText { text: "Adicionar"; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
            }
            TapTarget { radius: 11; onActivated: root.addRequested() }
        }
    }
}
