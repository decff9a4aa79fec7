import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.User.PastoralCare

// One attendance: who served, where, when, the notes and the participants.
Item {
    id: page
    objectName: "pastoralCareDetailsPage"
    required property var record

    PastoralCareDetailsPageController { id: ctrl; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            ToolButton {
                objectName: "helpButton"
                ToolTip.visible: hovered
                ToolTip.text: "Ajuda"
                contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 22; color: Theme.onSurface }
                onClicked: Navigation.push("/suporte/home")
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(parent.width, 640)
                x: (parent.width - width) / 2
                spacing: 8
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 16
                    implicitWidth: 72
                    implicitHeight: 72
                    radius: 36
                    color: Theme.secondaryContainer
                    VIcon { anchors.centerIn: parent; name: "EvaIcons.peopleOutline"; size: 36; color: Theme.onSecondaryContainer }
                }
                VText { objectName: "reasonLabel"; Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: ctrl.reasonLabel
                        font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                VText { Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: ctrl.servedByLine; font.bold: true; color: Theme.onSurface }
                VText { Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: ctrl.churchLine; color: Theme.onSurface }
                VText { Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: ctrl.dateText; color: Theme.onSurfaceVariant
                        font.pixelSize: VType.bodySmall }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.margins: 16
                    implicitHeight: note.implicitHeight + 32
                    radius: 16
                    color: Theme.primaryContainer
                    ColumnLayout {
                        id: note
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 6
                        VText { text: "Observação"; font.bold: true; color: Theme.onPrimaryContainer }
                        VText { Layout.fillWidth: true; text: ctrl.content; font.bold: true; color: Theme.onPrimaryContainer }
                    }
                }
                VText { objectName: "participantsLine"; Layout.leftMargin: 16; text: ctrl.participantsLine; font.bold: true; color: Theme.onSurface }
                Repeater {
                    model: ctrl.participantNames
                    delegate: RowLayout {
                        id: row
                        required property string modelData
                        Layout.leftMargin: 16
                        spacing: 8
                        VIcon { name: "EvaIcons.personOutline"; size: 20; color: Theme.onSurface }
                        VText { text: row.modelData; font.bold: true; color: Theme.onSurface }
                    }
                }
                Item { implicitHeight: 24 }
            }
        }
    }
}
