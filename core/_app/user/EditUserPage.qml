import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Theme
import Velmar.App.User

// "Editar perfil": the member's own profile form.
Item {
    id: page
    readonly property alias controller: ctrl

    EditUserPageController {
        id: ctrl
        // The controller shows the dialog; the page brings the first field in error into view.
        onInvalidForm: form.ensureVisible(page.fieldFor(ctrl.firstInvalidField))
    }
    function fieldFor(name) {
        return ({ nickname: nicknameField, biography: biographyField, username: usernameField,
                  maritalStatus: maritalField, gender: genderField, phone: phoneRow })[name] || null
    }
    Component.onCompleted: {
        ctrl.initLoading()
        avatarPicker.controller.start()  // the picker shows the avatar just loaded
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Editar perfil" }
        body: VScrollView {
            id: form
            ColumnLayout {
                x: 24
                width: parent.width - 48
                spacing: 16
                SelectImageWidget {
                    id: avatarPicker
                    objectName: "avatarPicker"
                    Layout.alignment: Qt.AlignHCenter
                    fixedWidth: 120
                    fixedHeight: 120
                    aspectRatio: 1
                    borderRadius: 80
                    type: "avatarUser"
                    typeProfile: "user"
                    initialUrl: ctrl.avatar
                }
                // Only a finished upload replaces the picture; a failed one keeps the saved avatar.
                Connections {
                    target: avatarPicker.controller
                    function onDelivered(url) { if (url !== "") ctrl.avatar = url }
                }
                VTextField { id: nicknameField; Layout.fillWidth: true; labelText: "Apelido"; maxLength: 32; text: ctrl.nickname; errorText: ctrl.errors.nickname || ""
                    onChanged: (t) => { ctrl.nickname = t; ctrl.clearError("nickname") }
                    onFieldSubmitted: ctrl.save() }
                VTextField { id: biographyField; Layout.fillWidth: true; labelText: "Biografia"; maxLength: 256; minLines: 3; maxLines: 6; text: ctrl.biography; errorText: ctrl.errors.biography || ""
                    onChanged: (t) => { ctrl.biography = t; ctrl.clearError("biography") } }
                VTextField { id: usernameField; Layout.fillWidth: true; labelText: "Nome de usuário (@)"; prefixText: "@"; maxLength: 24; helperText: "Válido apenas letras, números e _"
                    capitalization: Font.MixedCase; text: ctrl.username; errorText: ctrl.errors.username || ""
                    onChanged: (t) => { ctrl.username = t; ctrl.clearError("username") }
                    onFieldSubmitted: ctrl.save() }
                RowLayout {
                    Layout.fillWidth: true
                    // A column, not a layout: the wrapped line's height follows the width it is
                    // given, which a layout learns too late and centres the switch on the old one.
                    Column {
                        Layout.fillWidth: true
                        spacing: 5
                        VText { width: parent.width; text: "Tornar perfil público?"; font.bold: true; font.pixelSize: VType.titleMedium }
                        VText { width: parent.width; text: "Ao marcar esta opção, seu perfil ficará visível e poderá ser encontrada por pessoas tanto no app quanto no site." }
                    }
                    Switch { objectName: "publicProfileSwitch"; checked: ctrl.visibility; onToggled: ctrl.visibility = checked }
                }
                VText { text: "Informações Pessoais"; font.bold: true; font.pixelSize: VType.px(24) }
                VText { Layout.fillWidth: true; text: "Por favor, forneça suas informações pessoais para que as igrejas possam compreender melhor a membresia." }
                VDropdown { id: maritalField; objectName: "maritalStatusField"; Layout.fillWidth: true; labelText: "Estado civil"; hintText: "Selecione um estado civil"; items: ctrl.maritalStatusOptions
                    value: ctrl.maritalStatus; errorText: ctrl.errors.maritalStatus || ""
                    onChanged: (v) => { ctrl.maritalStatus = v; ctrl.clearError("maritalStatus") } }
                VDropdown { id: genderField; Layout.fillWidth: true; labelText: "Gênero"; hintText: "Selecione um gênero"; items: ctrl.genderOptions
                    value: ctrl.gender; errorText: ctrl.errors.gender || ""
                    onChanged: (v) => { ctrl.gender = v; ctrl.clearError("gender") } }
                VText { text: "Informações Adicionais"; font.bold: true; font.pixelSize: VType.px(24) }
                VText { Layout.fillWidth: true; text: "Preencha os campos abaixo para manter seu perfil atualizado e garantir uma experiência personalizada na plataforma." }
                VDropdown { Layout.fillWidth: true; labelText: "Tipo sanguíneo"; hintText: "Selecione o tipo sanguíneo"; items: ctrl.bloodTypeOptions
                    value: ctrl.bloodType; onChanged: (v) => ctrl.bloodType = v }
                VDropdown { Layout.fillWidth: true; labelText: "Escolaridade"; hintText: "Selecione o nível de escolaridade"; items: ctrl.schoolingOptions
                    value: ctrl.schooling; onChanged: (v) => ctrl.schooling = v }
                VTextField { Layout.fillWidth: true; labelText: "Ocupação"; maxLength: 64; text: ctrl.occupation; onChanged: (t) => ctrl.occupation = t
                    onFieldSubmitted: ctrl.save() }
                MenuSeparator { Layout.fillWidth: true }
                ProfileRow { label: "Nome completo"; icon: "EvaIcons.personOutline"; value: ctrl.rows.name }
                ProfileRow { id: phoneRow; label: "Telefone pessoal"; icon: "EvaIcons.phoneOutline"; value: ctrl.rows.phone; tappable: true; onTapped: ctrl.phoneEditorOpen = !ctrl.phoneEditorOpen }
                RowLayout {
                    visible: ctrl.phoneEditorOpen
                    Layout.fillWidth: true
                    spacing: 8
                    VDropdown { Layout.preferredWidth: 150; items: ctrl.phoneRegions; value: ctrl.phoneRegion; onChanged: (v) => ctrl.phoneRegion = v }
                    VTextField { Layout.fillWidth: true; labelText: "Telefone pessoal"; hintText: "(00) 0000 0000"; inputMethodHints: Qt.ImhDialableCharactersOnly
                        text: ctrl.phoneNumber; errorText: ctrl.errors.phone || ""; onChanged: (t) => ctrl.phoneNumber = t }
                }
                ProfileRow { label: "Endereço de e-mail"; icon: "EvaIcons.emailOutline"; value: ctrl.rows.email }
                ProfileRow { label: "Documento pessoal"; icon: "EvaIcons.fileTextOutline"; value: ctrl.rows.document }
                ProfileRow { label: "Data de Nascimento"; icon: "EvaIcons.calendarOutline"; value: ctrl.rows.birthday }
                Item { implicitHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 24
            VButton { width: parent ? parent.width : implicitWidth; label: "Salvar"; enabled: !ctrl.busy; onClicked: ctrl.save() }
        }
    }

    component ProfileRow: ColumnLayout {
        id: row
        property string label
        property string icon
        property string value
        property bool tappable: false
        signal tapped()
        Layout.fillWidth: true
        // The line in an item of its own: a layout would place the tap target as one of its cells.
        Item {
            Layout.fillWidth: true
            implicitHeight: line.implicitHeight
            RowLayout {
                id: line
                anchors.fill: parent
                spacing: 16
                VIcon { name: row.icon; color: Theme.onSurface }
                ColumnLayout {
                    Layout.fillWidth: true
                    VText { Layout.fillWidth: true; text: row.label; font.bold: true; font.pixelSize: VType.titleMedium }
                    VText { Layout.fillWidth: true; visible: KitRules.isShownText(row.value); text: row.value }
                }
                VIcon { visible: row.tappable; name: "EvaIcons.chevronRight"; color: Theme.onSurface }
            }
            TapTarget { enabled: row.tappable; radius: 4; onActivated: row.tapped() }
        }
        MenuSeparator { Layout.fillWidth: true }
    }
}
