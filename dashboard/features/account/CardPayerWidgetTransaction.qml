import QtQuick
import Velmar.Theme
import Velmar.Presenter

// Who paid and with which card; nothing when the transaction has neither.
Column {
    id: root
    property var rows: []
    objectName: "payerCard"
    visible: rows.length > 0
    spacing: 12
    Row {
        spacing: 8
        VIcon { name: "EvaIcons.personOutline"; size: 24; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
        VText { text: "Pagador"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
    }
    Repeater {
        model: root.rows
        ItemTransaction { required property var modelData; width: root.width; label: modelData.label; value: modelData.value }
    }
}
