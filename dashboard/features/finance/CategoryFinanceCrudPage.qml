import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Components
import Velmar.Dashboard.Finance

// "Nova categoria" / "Editar categoria": name, description, icon, colour and, when new, the kind.
Item {
    id: page
    objectName: "categoryFinanceCrudPage"
    required property var record

    CategoryFinanceCrudPageController { id: form; record: page.record }
    Component.onCompleted: form.initState()
    Component { id: iconSheet; ViewIconsListPage { showCloseButton: true; inSheet: true } }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: form.editing ? "Editar categoria" : "Nova categoria" }
        bottomBar: VBottomAppBar {
            padding: 12
            VButton {
                objectName: "saveCategoryButton"
                width: parent ? parent.width : implicitWidth
                label: form.editing ? "Editar categoria" : "Adicionar categoria"
                onClicked: form.save()
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: (scroll.width - width) / 2
                width: Math.min(scroll.width - 32, 580)
                spacing: 16
                Item { Layout.preferredHeight: 8 }
                Column {
                    objectName: "iconSelector"
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 100; height: 100; radius: 50
                        color: form.color
                        border.width: 5
                        border.color: Theme.outlineVariant
                        Rectangle {
                            anchors.centerIn: parent
                            width: 60; height: 60; radius: 30
                            color: form.color
                            VIcon { anchors.centerIn: parent; name: form.icon; size: 30; color: Theme.contrastingColor(form.color) }
                        }
                        TapTarget { radius: 53; onActivated: VModal.openBottomSheet(iconSheet, {}, (name) => form.chooseIcon(name)) }
                    }
                    VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Selecionar ícone"; color: Theme.onSurface }
                }
                VTextField {
                    objectName: "categoryNameField"
                    Layout.fillWidth: true
                    enabled: !form.isSystem
                    labelText: "Nome da categoria"
                    helperText: "Dê um nome para identificar esta categoria"
                    text: form.name
                    onChanged: (t) => form.name = t
                    onFieldSubmitted: form.save()
                }
                VTextField {
                    objectName: "categoryDescriptionField"
                    Layout.fillWidth: true
                    enabled: !form.isSystem
                    labelText: "Descrição (Opcional)"
                    minLines: 3
                    maxLines: 6
                    text: form.description
                    onChanged: (t) => form.description = t
                }
                ColorChoiceRow {
                    objectName: "colorRow"
                    Layout.fillWidth: true
                    colors: form.colors
                    chosen: form.color
                    onPicked: (color) => form.color = color
                }
                SegmentToggle {
                    objectName: "kindSegments"
                    visible: !form.editing
                    Layout.alignment: Qt.AlignHCenter
                    labels: ["Receitas", "Despesas"]
                    selectedIndex: form.kind === "expense" ? 1 : 0
                    onSegmentPressed: (index) => form.kind = index === 0 ? "income" : "expense"
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
