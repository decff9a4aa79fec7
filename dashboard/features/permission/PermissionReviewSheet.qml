import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Permission
import Velmar.Dashboard.Routers
import Velmar.Theme

// The review of an editing page: what changes, counted in four lines, and "Salvar alterações".
Item {
    id: sheet
    required property var editor
    property string introduction
    property string cardIcon
    property string cardCaption
    property string cardTitle
    // Four labels, in the order added, changed, removed, unchanged.
    property var labels: []
    implicitWidth: 480
    implicitHeight: content.implicitHeight + 32

    Connections {
        target: sheet.editor
        function onCloseSheet() { VModal.closeTop(undefined) }
    }

    ColumnLayout {
        id: content
        x: 16
        y: 16
        width: sheet.width - 32
        spacing: 16
        RowLayout {
            Layout.fillWidth: true
            VToolButton {
                objectName: "closeReview"
                contentItem: VIcon { name: "EvaIcons.close" }
                onClicked: VModal.closeTop(undefined)
            }
            Item { Layout.fillWidth: true }
            VToolButton {
                objectName: "reviewHelp"
                contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline" }
                // The sheet goes first: left open, it would stand over the support page.
                onClicked: { VModal.closeTop(undefined); Router.push("/suporte/home") }
            }
        }
        Text { text: "Alterando Permissões"; font.bold: true; font.pixelSize: 22; color: Theme.onSurface }
        Text { Layout.fillWidth: true; text: sheet.introduction; wrapMode: Text.Wrap; color: Theme.onSurfaceVariant }
        PermissionHeaderCard { Layout.fillWidth: true; icon: sheet.cardIcon; caption: sheet.cardCaption; title: sheet.cardTitle }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: lines.implicitHeight + 16
            radius: 12
            border.width: 1
            border.color: Theme.outlineVariant
            color: "transparent"
            Column {
                id: lines
                y: 8
                width: parent.width
                Repeater {
                    model: ["added", "changed", "removed", "unchanged"]
                    delegate: Column {
                        id: slot
                        required property int index
                        required property string modelData
                        width: lines.width
                        Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant; visible: slot.index > 0 }
                        RowLayout {
                            objectName: "reviewLine_" + slot.modelData
                            width: parent.width - 32
                            x: 16
                            height: 44
                            Text { Layout.fillWidth: true; text: sheet.labels[slot.index] || ""; font.bold: true; color: Theme.onSurface }
                            Text { objectName: "reviewCount_" + slot.modelData; text: String(sheet.editor.review[modelData] || 0); font.bold: true; color: Theme.onSurface }
                        }
                    }
                }
            }
        }
        Text {
            Layout.fillWidth: true
            text: "Verifique se as informações acima estão corretas antes de prosseguir."
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.onSurfaceVariant
        }
        VButton { objectName: "saveChanges"; Layout.fillWidth: true; label: "Salvar alterações"; onClicked: sheet.editor.save() }
    }
}
