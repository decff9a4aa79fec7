import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// One transaction as a card: icon badge with the recurrence mark, description, category with
// the status, account with the signed amount and the due date. The whole card is tappable.
Rectangle {
    id: card
    property var transaction: ({})
    property string amountText
    signal chosen()

    FinanceTone { id: tone; tone: card.transaction.tone || "warning" }
    implicitHeight: Math.max(badgeColumn.implicitHeight, lines.implicitHeight) + 24
    radius: 16
    color: tone.tint

    TapTarget { keepsPress: true; radius: 19; onActivated: card.chosen() }

    Column {
        id: badgeColumn
        x: 12; y: 12
        width: 48
        spacing: 4
        Rectangle {
            width: 48; height: 48; radius: 24
            color: tone.container
            VIcon { anchors.centerIn: parent; name: card.transaction.iconName || ""; color: tone.contentColor }
            Rectangle {
                visible: card.transaction.recurring === true
                width: 22; height: 22; radius: 11
                anchors.right: parent.right; anchors.bottom: parent.bottom
                anchors.rightMargin: -4; anchors.bottomMargin: -4
                color: Theme.alertColorContainer
                VIcon { anchors.centerIn: parent; name: "EvaIcons.clockOutline"; size: 15; color: Theme.onAlertColorContainer }
            }
        }
        VText {
            visible: card.transaction.recurring === true
            width: parent.width
            textAlign: Text.AlignHCenter
            color: Theme.onSurfaceVariant
            font.pixelSize: VType.bodySmall
            text: card.transaction.installment || ""
        }
    }

    Column {
        id: lines
        anchors.left: badgeColumn.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        spacing: 4
        VText { width: parent.width; maxLines: 1; font.bold: true
                color: Theme.onSurface; text: card.transaction.descriptionText || "" }
        Row {
            width: parent.width
            spacing: 8
            VText { width: parent.width - statusText.width - 8; maxLines: 1
                    color: Theme.onSurfaceVariant; text: card.transaction.categoryName || "" }
            VText { id: statusText; font.bold: true; color: Theme.onSurface; text: card.transaction.statusLabel || "" }
        }
        // Only the account's name gives way on a narrow card: the amount and the date stay whole.
        Item {
            width: parent.width
            height: Math.max(leadText.implicitHeight, amountLabel.implicitHeight, dueText.implicitHeight)
            VText { id: leadText; maxLines: 1
                    width: Math.max(0, Math.min(implicitWidth, parent.width - amountLabel.width - dueText.width - 8))
                    color: Theme.onSurfaceVariant; text: card.transaction.accountLead || "" }
            VText { id: amountLabel; anchors.left: leadText.right
                    color: Theme.onSurfaceVariant; text: card.amountText }
            VText { id: dueText; anchors.right: parent.right
                    color: Theme.onSurfaceVariant; text: card.transaction.dueDateText || "" }
        }
    }
}
