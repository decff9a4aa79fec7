import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.User

// "Deletar conta": first the reasons to stay, then what deletion means and the final button.
Item {
    id: page

    DeleteAccountPageController { id: ctrl }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Deletar conta"
            HelpButton {}
        }
        body: VScrollView {
            ColumnLayout {
                x: 24
                width: parent.width - 48
                spacing: 16
                VText { Layout.alignment: Qt.AlignHCenter; text: "📍"; font.pixelSize: 96 }
                VText { Layout.fillWidth: true; font.bold: true; font.pixelSize: VType.px(28); text: "Que pena que você está pensando em nos deixar." }
                ErrorBox { text: "Sua conta Velmar é um elo importante para conectar-se com outras pessoas e compartilhar as boas novas de Jesus." }
                Paragraph { text: "Manter sua conta ativa garante acesso a recursos exclusivos, como materiais evangelísticos, atualizações sobre a igreja e a possibilidade de colaborar diretamente com a missão de espalhar a palavra de Deus." }
                Paragraph { text: "Cancelar sua conta significa perder todos os seus dados e vínculos com igrejas, o que pode afetar negativamente sua capacidade de servir à comunidade e às igrejas das quais você é membro." }
                ErrorBox { text: "Além disso, sua conta é gratuita e você pode optar por remover apenas seus vínculos com igrejas sem precisar encerrar sua conta por completo." }
                Paragraph { text: "Ao excluir sua conta, você também perde a oportunidade de receber materiais inspiradores e informações que fortalecem sua jornada de fé." }
                Paragraph { text: "Se você for responsável por uma igreja, lembre-se de que a exclusão de sua conta resultará na exclusão de todos os dados relacionados a ela. Essa ação pode afetar outras pessoas que dependem desses registros." }
                Paragraph { text: "Ainda está em dúvida? Sua conta é um canal de bênçãos que pode ser usado no futuro. Reflita sobre a importância de manter este recurso ativo para continuar impactando vidas e fortalecendo sua comunidade." }
                VButton { Layout.fillWidth: true; label: "Permanecer"; backgroundColor: Theme.greenColorContainer; foregroundColor: Theme.onGreenColorContainer; onClicked: Navigation.pop() }
                VButton { Layout.fillWidth: true; label: "PERDER MEUS DADOS"; backgroundColor: Theme.errorContainer; foregroundColor: Theme.onErrorContainer; onClicked: ctrl.revealDetails() }
                ColumnLayout {
                    visible: ctrl.showDetails
                    Layout.fillWidth: true
                    spacing: 12
                    MenuSeparator { Layout.fillWidth: true }
                    Repeater {
                        model: [
                            { icon: "👤", title: "Conta para exclusão", description: ctrl.accountLine },
                            { icon: "ℹ", title: "Informações importantes", description: "A exclusão da conta apagará e/ou anonimizará todos os dados associados. Essa ação é irreversível." },
                            { icon: "⏱", title: "Sobre a exclusão", description: "Ao solicitar a exclusão, o processo pode levar até 48 horas para ser concluído." },
                            { icon: "💳", title: "Pagamentos online", description: "Se houver saldo disponível ou valores a receber, você deverá resolver essas pendências antes de excluir a conta." },
                            { icon: "⛪", title: "Responsável por igreja", description: "Se você for responsável por alguma igreja, ela será automaticamente deletada junto com todos os dados." },
                            { icon: "🔗", title: "Vínculos com igrejas", description: "A exclusão da conta encerrará todos os vínculos com igrejas, e você perderá o acesso aos dados relacionados." },
                            { icon: "💬", title: "Alguma dúvida?", description: "Entre em contato conosco para qualquer dúvida ou consulte nossa base de conhecimento para mais informações." }
                        ]
                        delegate: Rectangle {
                            id: row
                            required property var modelData
                            Layout.fillWidth: true
                            implicitHeight: info.implicitHeight + 32
                            radius: 16
                            color: Theme.secondaryContainer
                            RowLayout {
                                id: info
                                anchors.fill: parent
                                anchors.margins: 16
                                spacing: 16
                                VText { text: row.modelData.icon; font.pixelSize: 22 }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    VText { text: row.modelData.title; font.bold: true; color: Theme.onSecondaryContainer }
                                    VText { Layout.fillWidth: true; text: row.modelData.description; color: Theme.onSecondaryContainer }
                                }
                            }
                        }
                    }
                    VButton { Layout.fillWidth: true; label: "Cancelar e voltar"; backgroundColor: Theme.greenColorContainer; foregroundColor: Theme.onGreenColorContainer; onClicked: Navigation.pop() }
                    VButton { Layout.fillWidth: true; visible: ctrl.supportChatUrl !== ""; label: "Conversar no WhatsApp"; backgroundColor: Theme.greenColorContainer; foregroundColor: Theme.onGreenColorContainer; onClicked: ctrl.openSupportChat() }
                    VButton { Layout.fillWidth: true; label: "PERDER TUDO"; enabled: !ctrl.busy; backgroundColor: Theme.errorContainer; foregroundColor: Theme.onErrorContainer; onClicked: ctrl.deleteAccount() }
                }
                Item { implicitHeight: 24 }
            }
        }
    }

    component ErrorBox: Rectangle {
        property alias text: label.text
        Layout.fillWidth: true
        implicitHeight: label.implicitHeight + 32
        radius: 12
        color: Theme.error
        VText { id: label; anchors.fill: parent; anchors.margins: 16; color: Theme.onError; font.bold: true }
    }
    component Paragraph: VText { Layout.fillWidth: true; font.bold: true }
}
