import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// "Nova conta" / "Editar conta": name, description, icon and colour of one account.
Item {
    id: page
    objectName: "accountFinanceCrudPage"
    required property var record

    AccountFinanceCrudPageController { id: form; record: page.record }
    Component.onCompleted: form.initState()
    Component { id: resourcePicker; SelectResourceScreen {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: form.editing ? "Editar conta" : "Nova conta" }
        bottomBar: VBottomAppBar {
            padding: 12
            VButton {
                objectName: "saveAccountButton"
                width: parent ? parent.width : implicitWidth
                label: form.editing ? "Editar conta" : "Adicionar conta"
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
                    objectName: "resourceSelector"
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 100
                        height: 100
                        radius: 50
                        color: "transparent"
                        border.width: 5
                        border.color: Theme.outlineVariant
                        AccountAvatar {
                            anchors.centerIn: parent
                            size: form.resourceIsLogo ? 90 : 60
                            account: ({ resource: form.resource, iconName: form.iconName, color: form.color,
                                        hasColor: !form.resourceIsLogo, hasLogo: form.resourceIsLogo })
                        }
                        TapTarget {
                            objectName: "resourceKey"
                            radius: 53
                            onActivated: VModal.openBottomSheet(resourcePicker, {}, (chosen) => form.chooseResource(chosen))
                        }
                    }
                    VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Selecionar ícone"; color: Theme.onSurface }
                }
                VTextField {
                    objectName: "accountNameField"
                    Layout.fillWidth: true
                    labelText: "Nome da conta"
                    helperText: "Dê um nome para identificar esta conta"
                    text: form.name
                    onChanged: (t) => form.name = t
                    onFieldSubmitted: form.save()
                }
                VTextField {
                    objectName: "accountDescriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição da conta (Opcional)"
                    minLines: 3
                    maxLines: 6
                    text: form.description
                    onChanged: (t) => form.description = t
                }
                ColorChoiceRow {
                    objectName: "colorRow"
                    visible: form.resource !== "" && !form.resourceIsLogo
                    Layout.fillWidth: true
                    colors: form.colors
                    chosen: form.color
                    onPicked: (color) => form.color = color
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
