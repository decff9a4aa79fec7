import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.App.User.Connections

// "Resumo da conexão": one link, its decision and what it shares.
Item {
    id: page
    objectName: "connectionDetailsPage"
    required property var record

    ConnectionDetailsPageController { id: ctrl; record: page.record }

    component HelpItem: Item {
        id: item
        property string title
        property string text
        Layout.fillWidth: true
        implicitHeight: 52
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapTarget { radius: 4; onActivated: VModal.showHelperText(item.text, item.title, null) }
        VText { anchors.verticalCenter: parent.verticalCenter; text: item.title; color: Theme.onSurface }
        VIcon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.chevronRightOutline"
                size: 20; color: Theme.onSurfaceVariant }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.outlineVariant }
    }
    component SectionLabel: VText { Layout.topMargin: 8; font.bold: true; color: Theme.onSurfaceVariant }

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
                width: Math.min(parent.width - 48, 640)
                x: (parent.width - width) / 2
                spacing: 12
                VText { Layout.topMargin: 8; text: "Resumo da conexão"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                HighlightMessageCard { objectName: "statusCard"; text: ctrl.statusLine; colorSystem: "secondaryContainer" }
                HighlightMessageCard { objectName: "securityCodeCard"; visible: ctrl.securityCode !== ""
                                       text: ctrl.securityCode !== "" ? "Código de segurança: " + ctrl.securityCode : ""
                                       colorSystem: "secondaryContainer" }
                Rectangle {
                    objectName: "decisionBox"
                    visible: ctrl.status === "pending"
                    Layout.fillWidth: true
                    implicitHeight: decision.implicitHeight + 32
                    radius: 16
                    color: "transparent"
                    border.color: Theme.outlineVariant
                    ColumnLayout {
                        id: decision
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 10
                        VText {
                            Layout.fillWidth: true
                            color: Theme.onSurface
                            text: ctrl.awaitsChurch
                                  ? "A conexão está pendente de aprovação pela " + ctrl.church.name + ". Eles podem aceitar ou recusar sua participação."
                                  : "A " + ctrl.church.name + " deseja vinculá-lo(a) a ela. Você pode aceitar ou recusar a conexão."
                        }
                        VText { visible: ctrl.awaitsChurch; text: ctrl.pendingSinceLine; color: Theme.onSurfaceVariant }
                        RowLayout {
                            visible: !ctrl.awaitsChurch
                            spacing: 8
                            CardFilter {
                                objectName: "approveChip"
                                title: "Aprovar"
                                icon: "EvaIcons.personDoneOutline"
                                tapAction: function () {
                                    VModal.showVDialog("Deseja aprovar este vínculo?", {
                                        description: "Ao aprovar a conexão, você será vinculado à igreja.",
                                        buttons: [{ label: "Cancelar", value: false, outlined: true },
                                                  { label: "Aprovar", value: true, primary: true }]
                                    }, function (answer) { if (answer === true) ctrl.updateConnection(true) })
                                }
                            }
                            CardFilter {
                                objectName: "denyChip"
                                title: "Negar"
                                icon: "EvaIcons.close"
                                backgroundColor: Theme.errorContainer
                                foregroundColor: Theme.onErrorContainer
                                selected: true
                                tapAction: function () {
                                    VModal.showVDialog("Deseja negar este vínculo?", {
                                        description: "Ao negar a conexão, você não será vinculado à igreja.",
                                        buttons: [{ label: "Cancelar", value: false, outlined: true },
                                                  { label: "Negar", value: true, primary: true }]
                                    }, function (answer) { if (answer === true) ctrl.updateConnection(false) })
                                }
                            }
                        }
                    }
                }
                SectionLabel { text: ctrl.churchSectionLabel }
                RowLayout {
                    objectName: "churchCard"
                    Layout.fillWidth: true
                    spacing: 12
                    CircleNetworkImage { visible: ctrl.showsLogo; implicitWidth: 45; implicitHeight: 45; url: visible ? ctrl.church.logo : "" }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        VText { Layout.fillWidth: true; text: ctrl.church.name || ""; font.bold: true; color: Theme.onSurface }
                        VText { Layout.fillWidth: true; text: "@" + (ctrl.church.username || ""); color: Theme.onSurfaceVariant }
                    }
                    HighlightMessageCard { text: ctrl.statusLabel; colorSystem: "secondaryContainer" }
                }
                SectionLabel { text: ctrl.dataSectionLabel }
                HelpItem { title: "Cadastro"; text: "Nome completo, endereço completo, número de documento, data de nascimento, telefone, e-mail, sexo." }
                HelpItem { title: "Informações complementares"; text: "Profissão, nome de usuário, apelido, biografia, escolaridade, tipo sanguíneo, estado civil." }
                ColumnLayout {
                    objectName: "usageTerms"
                    visible: ctrl.status === "accepted"
                    Layout.fillWidth: true
                    spacing: 6
                    SectionLabel { text: "Tempo de uso dos dados" }
                    VText { text: "Prazo indeterminado."; font.bold: true; color: Theme.onSurface }
                    VText { Layout.fillWidth: true; text: "Se mudar de ideia, você pode cancelar a qualquer momento."; color: Theme.onSurface }
                    SectionLabel { text: "Para que seus dados serão usados" }
                    VText { Layout.fillWidth: true; text: "Receber cuidado e acompanhamento da igreja."; font.bold: true; color: Theme.onSurface }
                    VText { Layout.fillWidth: true; text: "Acessar conteúdos exclusivos para os participantes da igreja."; font.bold: true; color: Theme.onSurface }
                }
                Item { implicitHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            visible: ctrl.canCancel
            padding: 24
            VButton {
                objectName: "cancelConnectionButton"
                width: parent ? parent.width : implicitWidth
                label: "Cancelar conexão"
                backgroundColor: Theme.errorContainer
                foregroundColor: Theme.onErrorContainer
                onClicked: VModal.showVDialog("Deseja encerrar esse vínculo?", {
                    description: "Ao cancelar a conexão, você será desvinculado da igreja, deixando de ser membro ou ocupante de qualquer cargo.",
                    buttons: [{ label: "Manter", value: false, outlined: true },
                              { label: "Desvincular", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.cancellConnection() })
            }
        }
    }
}
