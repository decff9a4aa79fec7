import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Account

// The operations of a period or a day: the chart by hour, then one row each; a row opens its
// receipt in a sheet.
VScrollView {
    id: root
    property string title
    property string subtitle
    property bool loaded: false
    property var operations: []
    property var hourBars: []
    signal operationTapped(int index)
    // Sized by the tab view; its content follows the width, not the other way round.
    implicitWidth: 0
    implicitHeight: 0

    Column {
        width: root.width
        Item { width: 1; height: 30 }
        VText { x: 20; text: root.title; font.bold: true; font.pixelSize: VType.headlineMedium; color: Theme.onSurface }
        Item { width: 1; height: 8 }
        VText { x: 20; width: root.width - 40; text: root.subtitle; font.pixelSize: VType.bodyMedium; color: Theme.onSurface; maxLines: 3 }
        OperationsBarChart { width: root.width; bars: root.hourBars }
        Item {
            visible: !root.loaded
            width: root.width
            height: visible ? 150 : 0
            VBusyIndicator { anchors.centerIn: parent; running: parent.visible }
        }
        Repeater {
            model: root.operations
            Column {
                id: operationEntry
                required property var modelData
                required property int index
                width: root.width
                OperationRow { width: parent.width; record: operationEntry.modelData; onTapped: root.operationTapped(operationEntry.index) }
                Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
            }
        }
        Item { width: 1; height: 24 }
    }
}
