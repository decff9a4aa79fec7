import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.App.User.Tickets

// "Ingresso": one admission's QR over its holder's data; the panel slides over the QR.
Item {
    id: page
    objectName: "ticketIndividualDetailsPage"
    required property var ticket

    TicketIndividualDetailsPageController { id: ctrl; ticket: page.ticket }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Ingresso"
            automaticallyImplyLeading: false
            leading: Component {
                ToolButton {
                    objectName: "closeTicket"
                    contentItem: VIcon { name: "EvaIcons.close"; color: Theme.onSurface }
                    onClicked: Navigation.pop()
                }
            }
            ToolButton {
                objectName: "helpButton"
                contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 22; color: Theme.onSurface }
                onClicked: ctrl.openHelp()
            }
        }
        body: Item {
            id: area
            Item {
                width: area.width
                height: area.height * 0.6
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 32, 320)
                    height: Math.min(parent.height - 24, qrColumn.implicitHeight + 32)
                    radius: 16
                    color: Theme.surfaceContainerLowest
                    ColumnLayout {
                        id: qrColumn
                        anchors.centerIn: parent
                        spacing: 8
                        VText { Layout.alignment: Qt.AlignHCenter; text: "Meu ingresso"; font.bold: true; color: Theme.onSurface }
                        VText { Layout.alignment: Qt.AlignHCenter; text: ctrl.typeTitle; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                        QrCode {
                            objectName: "ticketQr"
                            Layout.alignment: Qt.AlignHCenter
                            implicitWidth: Math.max(120, Math.min(220, area.height * 0.6 - 120))
                            implicitHeight: implicitWidth
                            text: ctrl.qrText
                            roundModules: true
                            roundEyes: true
                            color: Theme.onSurface
                            background: Theme.surfaceContainerLowest
                        }
                    }
                }
            }
            Flickable {
                anchors.fill: parent
                contentHeight: area.height * 0.6 + panel.implicitHeight
                clip: true
                Rectangle {
                    id: panel
                    y: area.height * 0.6
                    width: area.width
                    implicitHeight: Math.max(info.implicitHeight + 48, area.height * 0.4)
                    color: Theme.surfaceContainerLowest
                    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                    ColumnLayout {
                        id: info
                        x: 16
                        y: 24
                        width: Math.min(parent.width - 32, 640)
                        spacing: 16
                        VText { text: "Informações do ingresso"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                        Repeater {
                            model: ctrl.rows
                            RowLayout {
                                id: row
                                required property var modelData
                                Layout.fillWidth: true
                                spacing: 12
                                Rectangle {
                                    implicitWidth: 40
                                    implicitHeight: 40
                                    radius: 20
                                    color: Theme.primaryContainer
                                    VIcon { anchors.centerIn: parent; name: row.modelData.icon; size: 20; color: Theme.onPrimaryContainer }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 0
                                    VText { text: row.modelData.label; font.bold: true; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                                    VText { Layout.fillWidth: true; text: row.modelData.value; font.bold: true; color: Theme.onSurface }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
