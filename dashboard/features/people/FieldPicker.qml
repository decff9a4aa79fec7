import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// The catalogue fields not yet used, required first; a row closes the sheet with its variable.
// Its own surface: the narrow window's sheet frame draws none.
Rectangle {
    id: picker
    objectName: "fieldPicker"
    color: Theme.surface
    // {mandatory: [{variable, name}], optional: [...]}
    property var lists: ({ mandatory: [], optional: [] })
    implicitWidth: 520
    implicitHeight: Math.min(column.implicitHeight + 48, 640)

    component PickerCard: Rectangle {
        id: box
        property string title
        property var rows: []
        property string emptyText
        Layout.fillWidth: true
        implicitHeight: inner.implicitHeight + 24
        radius: 16
        color: Theme.surfaceContainer
        ColumnLayout {
            id: inner
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 0
            VText { text: box.title; font.bold: true; color: Theme.onSurface; Layout.bottomMargin: 8 }
            VText { visible: box.rows.length === 0; text: box.emptyText; color: Theme.onSurfaceVariant }
            Repeater {
                model: box.rows
                delegate: ItemDelegate {
                    id: pick
                    required property var modelData
                    objectName: "pick " + modelData.variable
                    focusPolicy: Qt.StrongFocus
                    Layout.fillWidth: true
                    implicitHeight: 48
                    contentItem: RowLayout {
                        VText { Layout.fillWidth: true; text: pick.modelData.name; color: Theme.onSurface }
                        VText { text: "›"; font.pixelSize: 20; color: Theme.onSurfaceVariant }
                    }
                    onClicked: VModal.closeTop(modelData.variable)
                }
            }
        }
    }

    VScrollView {
        id: scroll
        anchors.fill: parent
        ColumnLayout {
            id: column
            x: 16
            width: scroll.width - 32
            spacing: 16
            Item { implicitHeight: 8 }
            VText { text: "Adicionar campo ao formulário"; font.bold: true; font.pixelSize: 18; color: Theme.onSurface }
            PickerCard { objectName: "mandatoryCard"; title: "Campos Obrigatórios"; rows: picker.lists.mandatory; emptyText: "Todos os obrigatórios já foram usados." }
            PickerCard { objectName: "optionalCard"; title: "Campos Opcionais"; rows: picker.lists.optional; emptyText: "Todos os campos opcionais já foram usados." }
            Item { implicitHeight: 16 }
        }
    }
}
