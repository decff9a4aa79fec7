import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.User

// "Editar perfil": the member's own profile form.
Item {
    id: page
    property var params
    property var record
    property var query

    EditUserPageController {
        id: state
        onInvalidForm: VModal.showVDialog("Informações incompletas", {
            description: "Preencha corretamente todos os campos necessários.",
            buttons: [{ label: "Fechar", value: true, primary: true }] })
    }
    Component.onCompleted: state.initLoading()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Editar perfil" }
        body: VScrollView {
            ColumnLayout {
                x: 24
                width: parent.width - 48
                spacing: 16
                UserAvatar {
                    Layout.alignment: Qt.AlignHCenter
                    size: 120
                    avatar: state.avatar
                    initial: state.rows.initial
                    // The picture is replaced through the two-step upload once it is available.
                    opacity: state.avatarUploadAvailable ? 1 : 0.9
                }
                VTextField { Layout.fillWidth: true; labelText: "Apelido"; maxLength: 32; text: state.nickname; errorText: state.errors.nickname || ""
                    onChanged: (t) => { state.nickname = t; state.clearError("nickname") } }
                VTextField { Layout.fillWidth: true; labelText: "Biografia"; maxLength: 256; minLines: 3; maxLines: 6; text: state.biography; errorText: state.errors.biography || ""
                    onChanged: (t) => { state.biography = t; state.clearError("biography") } }
                VTextField { Layout.fillWidth: true; labelText: "Nome de usuário (@)"; prefixText: "@"; maxLength: 24; helperText: "Válido apenas letras, números e _"
                    capitalization: Font.MixedCase; text: state.username; errorText: state.errors.username || ""
                    onChanged: (t) => { state.username = t; state.clearError("username") } }
                RowLayout {
                    Layout.fillWidth: true
                    ColumnLayout {
                        Layout.fillWidth: true
                        VText { text: "Tornar perfil público?"; font.bold: true; font.pixelSize: VType.titleMedium }
                        VText { Layout.fillWidth: true; wrapMode: Text.Wrap; text: "Ao marcar esta opção, seu perfil ficará visível e poderá ser encontrada por pessoas tanto no app quanto no site." }
                    }
                    Switch { checked: state.visibility; onToggled: state.visibility = checked }
                }
                VText { text: "Informações Pessoais"; font.bold: true; font.pixelSize: VType.px(24) }
                VText { Layout.fillWidth: true; wrapMode: Text.Wrap; text: "Por favor, forneça suas informações pessoais para que as igrejas possam compreender melhor a membresia." }
                VDropdown { Layout.fillWidth: true; labelText: "Estado civil"; hintText: "Selecione um estado civil"; items: state.maritalStatusOptions
                    value: state.maritalStatus; errorText: state.errors.maritalStatus || ""
                    onChanged: (v) => { state.maritalStatus = v; state.clearError("maritalStatus") } }
                VDropdown { Layout.fillWidth: true; labelText: "Gênero"; hintText: "Selecione um gênero"; items: state.genderOptions
                    value: state.gender; errorText: state.errors.gender || ""
                    onChanged: (v) => { state.gender = v; state.clearError("gender") } }
                VText { text: "Informações Adicionais"; font.bold: true; font.pixelSize: VType.px(24) }
                VText { Layout.fillWidth: true; wrapMode: Text.Wrap; text: "Preencha os campos abaixo para manter seu perfil atualizado e garantir uma experiência personalizada na plataforma." }
                VDropdown { Layout.fillWidth: true; labelText: "Tipo sanguíneo"; hintText: "Selecione o tipo sanguíneo"; items: state.bloodTypeOptions
                    value: state.bloodType; onChanged: (v) => state.bloodType = v }
                VDropdown { Layout.fillWidth: true; labelText: "Escolaridade"; hintText: "Selecione o nível de escolaridade"; items: state.schoolingOptions
                    value: state.schooling; onChanged: (v) => state.schooling = v }
                VTextField { Layout.fillWidth: true; labelText: "Ocupação"; maxLength: 64; text: state.occupation; onChanged: (t) => state.occupation = t }
                MenuSeparator { Layout.fillWidth: true }
                ProfileRow { label: "Nome completo"; icon: "👤"; value: state.rows.name }
                ProfileRow { label: "Telefone pessoal"; icon: "☎"; value: state.rows.phone; tappable: true; onTapped: state.phoneEditorOpen = !state.phoneEditorOpen }
                RowLayout {
                    visible: state.phoneEditorOpen
                    Layout.fillWidth: true
                    spacing: 8
                    VDropdown { Layout.preferredWidth: 150; items: state.phoneRegions; value: state.phoneRegion; onChanged: (v) => state.phoneRegion = v }
                    VTextField { Layout.fillWidth: true; labelText: "Telefone pessoal"; hintText: "(00) 0000 0000"; inputMethodHints: Qt.ImhDialableCharactersOnly
                        text: state.phoneNumber; errorText: state.errors.phone || ""; onChanged: (t) => state.phoneNumber = t }
                }
                ProfileRow { label: "Endereço de e-mail"; icon: "✉"; value: state.rows.email }
                ProfileRow { label: "Documento pessoal"; icon: "🪪"; value: state.rows.document }
                ProfileRow { label: "Data de Nascimento"; icon: "📅"; value: state.rows.birthday }
                Item { implicitHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 24
            VButton { width: parent ? parent.width : implicitWidth; label: "Salvar"; enabled: !state.busy; onClicked: state.save() }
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
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            VText { text: row.icon; color: Theme.onSurface }
            ColumnLayout {
                Layout.fillWidth: true
                VText { text: row.label; font.bold: true; font.pixelSize: VType.titleMedium }
                VText { visible: KitRules.isShownText(row.value); text: row.value }
            }
            VText { visible: row.tappable; text: "›"; font.pixelSize: 22 }
            TapHandler { enabled: row.tappable; onTapped: row.tapped() }
        }
        MenuSeparator { Layout.fillWidth: true }
    }
}
