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
    ChipRowKeys { id: rowKeys; count: root.chips.length; fallback: addKeys }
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
                Component.onCompleted: rowKeys.made(markKeys, entry.index)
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
                        TapTarget {
                            id: markKeys
                            radius: 11
                            onActivated: {
                                rowKeys.removing(markKeys, entry.index, keyboardFocus)
                                root.removeRequested(entry.index)
                            }
                        }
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
            TapTarget { id: addKeys; radius: 11; onActivated: root.addRequested() }
        }
    }
}
