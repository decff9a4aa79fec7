import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Prayer

// One prayer request: who asked and when, "Orar" and "Apoiar no WhatsApp", then the request.
Item {
    id: page
    objectName: "prayerDetailPage"
    required property var record

    PrayerDetailPageController { id: ctrl; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {}
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: scroll.width
                spacing: 8
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 16
                    implicitWidth: 80
                    implicitHeight: 80
                    radius: 40
                    color: Theme.primaryContainer
                    VIcon { anchors.centerIn: parent; name: "EvaIcons.homeOutline"; size: 35; color: Theme.onPrimaryContainer }
                }
                VText { objectName: "requesterName"; Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: ctrl.userName; font.bold: true; color: Theme.onSurface }
                VText { Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: ctrl.createdText; color: Theme.onSurfaceVariant }
                RowLayout {
                    objectName: "actionRow"
                    Layout.fillWidth: true
                    Layout.topMargin: 40
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    spacing: ctrl.showsPray && ctrl.showsWhatsapp ? 8 : 0
                    VButton {
                        objectName: "prayButton"
                        visible: ctrl.showsPray
                        Layout.fillWidth: true
                        Layout.preferredWidth: 4
                        label: "Orar"
                        onClicked: ctrl.updatedPrayer()
                    }
                    VButton {
                        objectName: "whatsappButton"
                        visible: ctrl.showsWhatsapp
                        Layout.fillWidth: true
                        Layout.preferredWidth: 6
                        primary: false
                        secondary: true
                        label: "Apoiar no WhatsApp"
                        onClicked: ctrl.openWhatsapp()
                    }
                }
                Rectangle { Layout.fillWidth: true; Layout.topMargin: 24; Layout.bottomMargin: 24; implicitHeight: 1; color: Theme.outlineVariant }
                VText { Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24; text: ctrl.title; font.bold: true; color: Theme.onSurface }
                VText { Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24; text: ctrl.description; color: Theme.onSurface }
                Item { implicitHeight: 24 }
            }
        }
    }
}
