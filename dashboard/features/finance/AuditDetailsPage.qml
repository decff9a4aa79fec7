import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Dashboard.Finance

// The audit details of the transaction handed over with the navigation.
VScaffold {
    id: page
    objectName: "auditDetailsPage"
    required property var record

    AuditDetailsPageState { id: audit; record: page.record }
    readonly property var details: audit.details
    readonly property bool moneyIn: details.direction === "in"
    readonly property color directionColor: moneyIn ? Theme.success : Theme.error
    readonly property color directionOnColor: moneyIn ? Theme.onGreenColor : Theme.onError

    appBar: VAppBar { title: "" }

    component Boxed: Rectangle {
        id: boxed
        default property alias content: inner.data
        property real inset: 20
        width: parent ? parent.width - 48 : 0
        x: 24
        implicitHeight: inner.implicitHeight + 2 * inset
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: Theme.outlineVariant
        Column { id: inner; x: boxed.inset; y: boxed.inset; width: boxed.width - 2 * boxed.inset; spacing: 16 }
    }

    body: VScrollView {
        id: scroll
        Column {
            width: parent.width
            spacing: 16
            topPadding: 16
            bottomPadding: 32
            Rectangle {
                objectName: "directionBadge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64; height: 64; radius: 32
                color: page.directionColor
                VIcon { anchors.centerIn: parent; size: 26; color: page.directionOnColor
                        name: page.moneyIn ? "EvaIcons.diagonalArrowRightDownOutline" : "EvaIcons.diagonalArrowLeftUpOutline" }
            }
            Text {
                objectName: "auditHeadline"
                width: parent.width - 48
                x: 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                font.pixelSize: VType.headlineMedium
                color: Theme.onSurface
                text: "<b><font color=\"" + page.directionColor + "\">" + (page.details.directionLabel || "") + " de "
                      + (page.details.amountText || "") + "</font></b> em <b>" + page.escaped(page.details.nickname || "") + "</b>"
            }
            Boxed {
                objectName: "auditExplanation"
                visible: (page.details.explanation || "") !== ""
                VText { width: parent.width; text: page.details.explanation || "" }
            }
            Boxed {
                objectName: "auditLogs"
                visible: (page.details.logs || []).length > 0
                VText { text: "Registros de auditoria"; font.bold: true; font.pixelSize: VType.titleMedium }
                Repeater {
                    model: page.details.logs || []
                    Row {
                        id: entry
                        objectName: "auditLogEntry"
                        required property var modelData
                        width: parent.width
                        spacing: 16
                        HighlightMessageCard { text: String(entry.modelData.position); colorSystem: "secondaryContainer" }
                        Column {
                            width: parent.width - 80
                            VText { width: parent.width; text: "Ação: " + entry.modelData.action }
                            VText { width: parent.width; text: "Realizado em: " + entry.modelData.performedAt }
                            VText { width: parent.width; text: "ID do operador: " + entry.modelData.performedBy }
                            VText { width: parent.width; text: entry.modelData.details; color: Theme.onSurfaceVariant }
                        }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
            Repeater {
                model: page.details.fields || []
                Column {
                    id: entry2
                    objectName: "auditField"
                    required property var modelData
                    width: parent.width
                    Row {
                        x: 24
                        topPadding: 12
                        bottomPadding: 12
                        spacing: 20
                        VIcon { anchors.verticalCenter: parent.verticalCenter; name: entry2.modelData.icon; color: Theme.onSurfaceVariant }
                        Column {
                            VText { text: entry2.modelData.label; font.pixelSize: VType.bodyMedium; color: Theme.onSurfaceVariant }
                            VText { text: entry2.modelData.value; font.bold: true; font.pixelSize: VType.titleMedium }
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                }
            }
        }
    }
    function escaped(text) { return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;") }
}
