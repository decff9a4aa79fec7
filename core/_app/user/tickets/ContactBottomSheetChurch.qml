import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.User.Tickets

// The organising church's e-mail and phone, to copy or to open.
Item {
    id: sheet
    objectName: "contactBottomSheetChurch"
    required property var church
    implicitHeight: column.implicitHeight + 32

    ContactBottomSheetChurchController { id: ctrl; church: sheet.church }

    Rectangle { objectName: "sheetBackground"; anchors.fill: parent; color: Theme.surface; radius: 15 }
    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        ToolButton {
            objectName: "closeContact"
            contentItem: VIcon { name: "EvaIcons.close"; color: Theme.onSurface }
            onClicked: VModal.closeTop(undefined)
        }
        VText { Layout.fillWidth: true; text: "Entre em contato conosco usando os detalhes abaixo"; font.bold: true
                font.pixelSize: VType.titleLarge; color: Theme.onSurface }
        Repeater {
            model: [{ icon: "EvaIcons.emailOutline", value: ctrl.email, kind: "email" },
                    { icon: "EvaIcons.phoneOutline", value: ctrl.phone, kind: "phone" }]
            RowLayout {
                id: row
                required property var modelData
                Layout.fillWidth: true
                spacing: 8
                VIcon { name: row.modelData.icon; color: Theme.onSurface }
                TextEdit { Layout.fillWidth: true; readOnly: true; selectByMouse: true; text: row.modelData.value
                           color: Theme.onSurface; wrapMode: TextEdit.Wrap; textFormat: TextEdit.PlainText }
                ToolButton {
                    objectName: "copy_" + row.modelData.kind
                    contentItem: VIcon { name: "EvaIcons.copyOutline"; color: Theme.primary }
                    onClicked: row.modelData.kind === "email" ? ctrl.copyEmail() : ctrl.copyPhone()
                }
                ToolButton {
                    objectName: "open_" + row.modelData.kind
                    contentItem: VIcon { name: "EvaIcons.externalLinkOutline"; color: Theme.primary }
                    onClicked: row.modelData.kind === "email" ? ctrl.openEmail() : ctrl.openPhone()
                }
            }
        }
        VButton { Layout.fillWidth: true; label: "Fechar"; onClicked: VModal.closeTop(undefined) }
    }
}
