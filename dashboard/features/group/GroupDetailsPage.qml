import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Group
import Velmar.Theme

// A new group or an existing one: its texts, cover, visibility, subscription, settings,
// leaders and participants.
Item {
    id: page
    objectName: "groupDetailsPage"
    required property var record

    GroupDetailsPageController { id: ctrl; record: page.record }

    component Heading: RowLayout {
        id: heading
        property string text
        property string helpTitle
        property string helpText
        Layout.fillWidth: true
        VText { text: heading.text; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
        ToolButton {
            contentItem: VIcon { name: "questionMarkCircleOutline"; size: 20 }
            onClicked: VModal.showHelperText(heading.helpText, heading.helpTitle)
        }
        Item { Layout.fillWidth: true }
    }

    component PeopleChips: Flow {
        id: chips
        property var people: []
        signal removed(int index)
        signal add()
        ChipRowKeys { id: rowKeys; count: chips.people.length; fallback: addKeys }
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: chips.people
            delegate: Rectangle {
                id: entry
                required property var modelData
                required property int index
                height: 36
                width: label.implicitWidth + 48
                radius: 18
                color: Theme.secondaryContainer
                Component.onCompleted: rowKeys.made(markButton, entry.index)
                VText { id: label; x: 14; anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.name; color: Theme.onSecondaryContainer }
                ToolButton {
                    id: markButton
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                    contentItem: VIcon { name: "close"; size: 16; color: Theme.onSecondaryContainer }
                    onClicked: {
                        rowKeys.removing(markButton, entry.index, visualFocus)
                        chips.removed(entry.index)
                    }
                }
            }
        }
        Rectangle {
            objectName: "addPeopleChip"
            height: 36
            width: addLabel.implicitWidth + 44
            radius: 18
            color: "transparent"
            border.color: Theme.outline
            VIcon { x: 10; anchors.verticalCenter: parent.verticalCenter; name: "plus"; size: 16 }
            VText { id: addLabel; x: 30; anchors.verticalCenter: parent.verticalCenter; text: "Adicionar"; color: Theme.onSurface }
            TapTarget { id: addKeys; objectName: "addPeopleKeys"; radius: 18; onActivated: chips.add() }
        }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Detalhes do Grupo" }
        body: VScrollView {
            ColumnLayout {
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                spacing: 12
                Item { Layout.preferredHeight: 8 }
                VTextField {
                    objectName: "titleField"
                    Layout.fillWidth: true
                    labelText: "Título"
                    text: ctrl.title
                    onChanged: (t) => ctrl.title = t
                }
                VTextField {
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição"
                    minLines: 3
                    maxLines: 5
                    text: ctrl.description
                    onChanged: (t) => ctrl.description = t
                }
                VTextField {
                    objectName: "contactField"
                    Layout.fillWidth: true
                    labelText: "E-mail de contato do Grupo (opcional)"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    text: ctrl.groupContact
                    onChanged: (t) => ctrl.groupContact = t
                    suffixIcon: ToolButton {
                        contentItem: VIcon { name: "questionMarkCircleOutline"; size: 20 }
                        onClicked: VModal.showHelperText("Se você tiver alguém designado para responder perguntas sobre este grupo, insira o endereço de e-mail aqui. Se houver um e-mail fornecido, exibiremos um botão de contato na página listada publicamente do grupo, onde membros em potencial poderão fazer perguntas antes de ingressar no grupo. Se você não deseja que o botão de contato seja exibido publicamente na página listada, deixe este campo em branco.", "E-mail de contato do Grupo")
                    }
                }
                SelectImageWidget {
                    id: coverPicker
                    Layout.fillWidth: true
                    type: "group"
                    typeProfile: "church"
                    title: "Capa (Opcional)"
                    subtitle: "Proporção sugerida: 1x1"
                    aspectRatio: 1
                    borderRadius: 16
                    initialUrl: ctrl.cover
                }
                // None while a new upload runs, the address once it is done.
                Connections {
                    target: coverPicker.controller
                    function onDelivered(url) { Qt.callLater(() => ctrl.cover = url || "") } // qmllint disable type
                }
                Heading {
                    text: "Visibilidade"
                    helpTitle: "Visibilidade do grupo"
                    helpText: "Privado: Apenas as pessoas com permissão para gerenciar o grupo podem visualizar sua existência.\n\nNão listado: As pessoas com permissões e os participantes podem visualizar e acessar o grupo. Este grupo não aparece para outras pessoas.\n\nPúblico: Qualquer pessoa pode visualizar o grupo no espaço da igreja. O grupo é listado publicamente, e as pessoas podem solicitar participação ou entrar, dependendo do status de inscrição definido abaixo."
                }
                VDropdown {
                    objectName: "visibilityChoice"
                    Layout.fillWidth: true
                    labelText: "Visibilidade"
                    items: [{ value: "private", label: "Privado" }, { value: "unlisted", label: "Não listado" },
                            { value: "public", label: "Público" }]
                    value: ctrl.visibilityStatus
                    onChanged: (v) => ctrl.visibilityStatus = v
                }
                Heading {
                    text: "Status de Inscrição"
                    helpTitle: "Status de Inscrição"
                    helpText: "Aberto: com base na sua estratégia de inscrição aberta, os membros podem solicitar a adesão ou adicionar-se ao seu grupo.\n\nFechado: O grupo aparecerá fechado para receber novos participantes, mas os administradores ainda poderão adicionar novos membros manualmente."
                }
                VDropdown {
                    objectName: "subscriptionChoice"
                    Layout.fillWidth: true
                    labelText: "Status de Inscrição"
                    items: [{ value: "open", label: "Aberto" }, { value: "closed", label: "Fechado" }]
                    value: ctrl.subscriptionStatus
                    onChanged: (v) => ctrl.subscriptionStatus = v
                }
                Heading {
                    text: "Configurações"
                    helpTitle: "Configurações de Inscrição"
                    helpText: "Aprovação automática: Qualquer pessoa poderá adicionar-se automaticamente a um grupo. Eles terão acesso imediato à todas as informações do grupo, sem qualquer proteção do líder. Isto cria riscos de segurança, pois pessoas mal-intencionadas podem explorar as informações do grupo.\n\nSe desmarcado, um membro em potencial verá um botão “solicitar adesão” na página listada publicamente do grupo. Um líder precisará aceitá-los antes de se tornarem membros."
                }
                SwitchRow {
                    Layout.fillWidth: true
                    title: "Aprovação automática?"
                    line: "Caso contrário, será necessária a aprovação manual por alguém com permissão."
                    checked: ctrl.automaticApproval
                    onToggled: (on) => ctrl.automaticApproval = on
                }
                SwitchRow {
                    Layout.fillWidth: true
                    title: "Membros podem enviar mensagens"
                    line: "Caso contrário, apenas pessoas com permissão poderão enviar mensagens."
                    checked: ctrl.canMembersSendMessages
                    onToggled: (on) => ctrl.canMembersSendMessages = on
                }
                Heading {
                    text: "Líderes do grupo"
                    helpTitle: "Líderes do grupo"
                    helpText: "Os líderes do grupo possuem funcionalidades exclusivas e atuam como moderadores. Eles podem aprovar ou negar a entrada de novos membros, adicionar ou remover participantes, e enviar mensagens em qualquer momento."
                }
                PeopleChips {
                    objectName: "leaderChips"
                    people: ctrl.leaders
                    onRemoved: (i) => ctrl.removeLeader(i)
                    onAdd: ctrl.addLeaders()
                }
                Heading {
                    text: "Participantes do grupo"
                    helpTitle: "Participantes"
                    helpText: "Os participantes podem visualizar o grupo e enviar mensagens, dependendo das configurações definidas anteriormente."
                }
                PeopleChips {
                    objectName: "participantChips"
                    people: ctrl.participants
                    onRemoved: (i) => ctrl.removeParticipant(i)
                    onAdd: ctrl.addParticipants()
                }
                Item { Layout.preferredHeight: 36 }
            }
        }
        bottomBar: VBottomAppBar {
            VButton {
                objectName: "saveButton"
                width: parent ? parent.width : 0
                margin: 24
                fullWidth: true
                label: "Salvar"
                onClicked: ctrl.save()
            }
        }
    }

    Component.onCompleted: ctrl.initLoading()
}
