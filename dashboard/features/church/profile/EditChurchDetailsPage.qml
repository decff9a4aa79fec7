import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Inputs
import Velmar.Presenter.Ui
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Church.Profile
import Velmar.Theme

// "Detalhes" of the church profile frame.
Item {
    id: page
    objectName: "editChurchDetailsPage"
    readonly property alias controller: ctl
    // The phone field's first layout of the stored number is not an edit.
    property bool phoneReporting: false

    EditChurchDetailsPageController { id: ctl }
    Component.onCompleted: {
        ctl.initLoading()
        if (ctl.storedPhone !== "") phoneField.setPhone(ctl.storedPhone)
        page.phoneReporting = true
        logoPicker.controller.start()
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Editar igreja" }
        body: VScrollView {
            id: form
            ColumnLayout {
                x: Math.max(24, (parent.width - width) / 2)
                width: Math.min(parent.width - 48, 640)
                spacing: 16
                Item { implicitHeight: 8 }
                SelectImageWidget {
                    id: logoPicker
                    objectName: "logoPicker"
                    Layout.alignment: Qt.AlignHCenter
                    fixedWidth: 120
                    fixedHeight: 120
                    aspectRatio: 1
                    borderRadius: 120
                    type: "logoChurch"
                    typeProfile: "church"
                    initialUrl: ctl.logo
                }
                // Only a finished upload replaces the logo; a failed one keeps the saved one.
                Connections {
                    target: logoPicker.controller
                    function onDelivered(url) { ctl.logoDelivered(url) }
                }
                VTextField {
                    objectName: "nameField"
                    Layout.fillWidth: true
                    labelText: "Nome da Igreja"; maxLength: 64
                    text: ctl.name; errorText: ctl.errors.name || ""
                    onChanged: (t) => ctl.edit("name", t)
                    onFieldSubmitted: ctl.save()
                }
                VTextField {
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição da igreja"; maxLength: 256; minLines: 3; maxLines: 6
                    text: ctl.description; errorText: ctl.errors.description || ""
                    onChanged: (t) => ctl.edit("description", t)
                }
                VTextField {
                    objectName: "usernameField"
                    Layout.fillWidth: true
                    labelText: "Nome de usuário (@)"; prefixText: "@"; maxLength: 24
                    capitalization: Font.MixedCase
                    inputMethodHints: Qt.ImhNoAutoUppercase
                    text: ctl.username; errorText: ctl.errors.username || ""
                    onChanged: (t) => ctl.edit("username", t)
                    onFieldSubmitted: ctl.save()
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        VText { text: "Tornar igreja visível?"; font.bold: true; font.pixelSize: VType.titleMedium }
                        VText { Layout.fillWidth: true; maxLines: 4; text: "Ao marcar esta opção, a igreja ficará visível e poderá ser encontrada por pessoas tanto no app quanto no site." }
                    }
                    Switch { objectName: "visibleSwitch"; checked: ctl.visible; onToggled: ctl.visible = checked }
                }
                MenuSeparator { Layout.fillWidth: true }
                VPhoneField {
                    id: phoneField
                    objectName: "phoneField"
                    Layout.fillWidth: true
                    labelText: "Seu número de telefone"
                    hintText: "(00) 0000 0000"
                    errorText: ctl.errors.phone || ""
                    onPhoneChanged: (international, valid) => {
                        if (!page.phoneReporting) return
                        ctl.reportPhone(international, valid, phoneField.callingCode, phoneField.text)
                    }
                }
                MenuSeparator { Layout.fillWidth: true }
                InfoRow { label: "E-mail da igreja"; value: ctl.email }
                InfoRow { label: "Documento da igreja"; value: ctl.document }
                VButton {
                    objectName: "removeChurch"
                    Layout.fillWidth: true
                    label: "Excluir igreja"
                    backgroundColor: Theme.errorContainer
                    foregroundColor: Theme.onErrorContainer
                    onClicked: Router.push(ctl.removeLocation)
                }
                Item { implicitHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 24
            VButton {
                objectName: "saveDetails"
                width: parent ? parent.width : implicitWidth
                label: "Atualizar detalhes"
                enabled: !ctl.busy
                onClicked: ctl.save()
            }
        }
    }

    component InfoRow: ColumnLayout {
        property string label
        property string value
        Layout.fillWidth: true
        spacing: 2
        VText { text: parent.label; font.bold: true; font.pixelSize: VType.titleMedium }
        VText { visible: KitRules.isShownText(parent.value); text: parent.value }
    }
}
