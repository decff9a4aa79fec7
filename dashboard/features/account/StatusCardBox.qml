import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A receivable's status box (refund, negative, canceled, failed); nothing for the others.
Rectangle {
    id: root
    property var card: ({})          // {title, message, error, refundId?}
    objectName: "statusCard"
    visible: card.title !== undefined
    readonly property bool error: card.error === true
    implicitHeight: visible ? column.implicitHeight + 32 : 0
    radius: 12
    color: error ? Theme.errorContainer : Theme.surfaceContainerHigh
    readonly property color edge: error ? Theme.error : Theme.outline
    border.color: Qt.rgba(edge.r, edge.g, edge.b, 0.3)
    Row {
        x: 16; y: 16
        width: parent.width - 32
        spacing: 12
        VIcon { name: root.error ? "EvaIcons.slashOutline" : "EvaIcons.alertTriangleOutline"; size: 24; color: root.error ? Theme.error : Theme.outline }
        Column {
            id: column
            width: parent.width - 36
            spacing: 4
            VText { width: parent.width; text: root.card.title || ""; font.bold: true; color: root.error ? Theme.error : Theme.outline }
            VText { width: parent.width; text: root.card.message || ""; color: root.error ? Theme.onErrorContainer : Theme.onSurface; maxLines: 4 }
            VText { visible: !!root.card.refundId; width: parent.width; text: root.card.refundId || ""; font.family: "monospace"; font.pixelSize: VType.bodySmall; color: Theme.onSurface }
        }
    }
}
