import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.User.Member
import Velmar.App.User.Tickets

// "Meus ingressos": the member's ticket orders, one card each.
Item {
    id: page
    objectName: "ticketsUserPage"

    TicketsUserPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    MemberListScreen {
        anchors.fill: parent
        controller: ctrl
        title: "Meus ingressos"
        emptyImage: "image://picture/Velmar/App/User/Tickets/images/3d_pin.svg"
        emptyTitle: "Ingressos"
        spacing: 12
        delegate: Item {
            id: row
            required property var model
            required property int index
            objectName: "ticketRow_" + model.id
            width: ListView.view ? ListView.view.width : 0
            implicitHeight: card.implicitHeight + 12
            Rectangle {
                id: card
                x: 16
                y: 6
                width: Math.min(parent.width - 32, 640)
                implicitHeight: body.implicitHeight + 32
                radius: 16
                color: Theme.surfaceContainerLow
                border.color: Theme.outlineVariant
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapTarget { radius: 19; onActivated: ctrl.open(row.index) }
                ColumnLayout {
                    id: body
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 6
                    RowLayout {
                        Layout.fillWidth: true
                        VText { Layout.fillWidth: true; text: row.model.heading; font.bold: true; font.pixelSize: VType.titleMedium
                                maxLines: 2; color: Theme.onSurface }
                        Rectangle {
                            objectName: "ticketStatusChip"
                            radius: 10
                            implicitWidth: chipText.implicitWidth + 16
                            implicitHeight: chipText.implicitHeight + 8
                            color: row.model.paid ? Theme.secondaryContainer : Theme.errorContainer
                            VText { id: chipText; anchors.centerIn: parent; text: row.model.statusText; font.bold: true
                                    font.pixelSize: VType.bodySmall
                                    color: row.model.paid ? Theme.onSecondaryContainer : Theme.onErrorContainer }
                        }
                    }
                    VText { text: row.model.startText; color: Theme.onSurfaceVariant }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 16
                        Rectangle { x: -24; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; radius: 8; color: Theme.surfaceContainerHighest }
                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 1; color: Theme.surfaceContainerHighest }
                        Rectangle { x: parent.width + 8; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; radius: 8; color: Theme.surfaceContainerHighest }
                    }
                    RowLayout {
                        visible: row.model.registrationLine !== ""
                        Layout.fillWidth: true
                        VIcon { name: row.model.registrationLine === "online" ? "EvaIcons.wifiOutline" : "EvaIcons.pinOutline"; size: 18 }
                        VText { Layout.fillWidth: true; text: row.model.registrationLine === "online" ? "Evento online" : row.model.placeText
                                maxLines: 2; color: Theme.onSurface }
                    }
                    RowLayout {
                        VIcon { name: "EvaIcons.pricetagsOutline"; size: 18 }
                        VText { objectName: "ticketCount"; text: row.model.countText; font.bold: true; color: Theme.onSurface }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        VIcon { name: "EvaIcons.homeOutline"; size: 18 }
                        VText { Layout.fillWidth: true; text: row.model.churchName; color: Theme.onSurface }
                    }
                }
            }
        }
    }
}
