import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// Archiving an account, or bringing an archived one back; closes with the saved account.
Item {
    id: sheet
    objectName: "archiveAccountFinancePage"
    required property var account
    implicitHeight: 620
    signal closeRequested()

    ArchiveAccountFinanceState {
        id: archive
        account: sheet.account
        onFinished: (result) => VModal.closeTop(result)
    }
    readonly property bool errorBox: archive.texts.boxRole === "error"

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: archive.texts.title
            leading: Component {
                ToolButton {
                    objectName: "closeArchive"
                    contentItem: VIcon { name: "EvaIcons.close"; size: 22; color: Theme.onSurface }
                    onClicked: sheet.closeRequested()
                }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 12
            Column {
                width: parent ? parent.width : 300
                spacing: 8
                VButton {
                    objectName: "confirmArchive"
                    width: parent.width
                    label: archive.texts.confirm
                    onClicked: archive.confirm()
                }
                VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurfaceVariant
                        text: "Você pode reverter o arquivamento a qualquer momento." }
            }
        }
        body: VScrollView {
            id: scroll
            Column {
                width: parent.width
                padding: 24
                spacing: 16
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80; height: 80; radius: 40
                    color: Theme.primary
                    AccountAvatar { anchors.centerIn: parent; size: 80; account: archive.accountRow }
                }
                VText {
                    width: parent.width - 48
                    textAlign: Text.AlignHCenter
                    text: archive.accountRow.nickname || ""
                    font.bold: true
                    maxLines: 1
                    color: Theme.onSurface
                }
                VText {
                    visible: archive.texts.explains
                    width: parent.width - 48
                    color: Theme.onSurface
                    text: "Arquivar conta é uma opção muito útil quando temos aquela conta que não movimentamos mais e desejamos apenas tirá-la da relação de contas, mantendo os lançamentos vinculados a ela."
                }
                VText {
                    visible: archive.texts.explains
                    width: parent.width - 48
                    color: Theme.onSurface
                    text: "Apesar disso, todas as transações continuarão disponíveis para manutenção do histórico financeiro."
                }
                Rectangle {
                    objectName: "archiveBox"
                    width: parent.width - 48
                    height: boxText.implicitHeight + 32
                    radius: 16
                    color: sheet.errorBox ? Theme.errorContainer : Theme.primaryContainer
                    Column {
                        id: boxText
                        x: 16; y: 16
                        width: parent.width - 32
                        spacing: 4
                        readonly property color ink: sheet.errorBox ? Theme.onErrorContainer : Theme.onPrimaryContainer
                        VText { text: archive.texts.heading; font.bold: true; color: boxText.ink }
                        VText { text: "• Incluir novas transações"; color: boxText.ink }
                        VText { text: "• Emitir relatórios"; color: boxText.ink }
                        VText { text: "• Fazer filtros em lançamentos"; color: boxText.ink }
                    }
                }
            }
        }
    }
}
