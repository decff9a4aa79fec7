import QtQuick
import Velmar.Dashboard.Church.Admin
import Velmar.Dashboard.Routers
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Theme

// "/igreja/:churchId/remove": what the church loses, and the removal itself.
VScaffold {
    id: page
    backgroundColor: Theme.errorContainer

    RemoveChurchPageController { id: ctl }

    readonly property var cards: [
        { title: "Impacto na Comunidade", text: "Ao remover sua igreja da plataforma, você estará desconectando centenas de membros que dependem dessas ferramentas para se manterem informados sobre eventos, estudos bíblicos, orações e atividades da igreja. A comunicação eficiente é fundamental para o crescimento espiritual da comunidade." },
        { title: "Ferramentas Administrativas", text: "A plataforma coloca toda a administração da igreja na palma da sua mão: gestão de membros, eventos, finanças, comunicação em massa, e muito mais. Sem essas ferramentas, você perderá eficiência e poderá comprometer o crescimento da sua igreja." },
        { title: "Engajamento dos Membros", text: "Mantenha seus membros conectados 24/7 com notificações sobre eventos, estudos bíblicos, pedidos de oração e novidades da igreja. A plataforma facilita a criação de uma comunidade digital que complementa perfeitamente os encontros presenciais." }
    ]

    appBar: VAppBar {
        title: "Excluir igreja"
        backgroundColor: "transparent"
        VButton { leadingIcon: "EvaIcons.questionMarkCircleOutline"; primary: false; onClicked: Router.push("/suporte/home") }
    }
    body: VScrollView {
        id: scroll
        padding: 0
        Item {
            width: scroll.width
            height: column.implicitHeight + 48
            Column {
                id: column
                y: 24
                width: Math.min(600, scroll.width - 48)
                x: (parent.width - width) / 2
                spacing: 16
                Image {
                    width: 140; height: 140
                    sourceSize.width: 140
                    fillMode: Image.PreserveAspectFit
                    source: "image://picture/Velmar/Dashboard/Church/Admin/images/3d_pin.svg"
                }
                VText {
                    width: parent.width; maxLines: 3
                    text: "Está seguro de que deseja remover sua igreja da plataforma?"
                    font.pixelSize: VType.px(26); font.bold: true
                    color: Theme.onErrorContainer
                }
                VText {
                    width: parent.width; maxLines: 8; font.bold: true
                    color: Theme.onErrorContainer
                    text: "Sua igreja é mais do que uma organização - é uma comunidade de fé que merece estar conectada. A plataforma Velmar oferece ferramentas essenciais para manter seus membros engajados, informados e conectados uns com os outros."
                }
                Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                Repeater {
                    model: page.cards
                    Column {
                        id: warning
                        required property var modelData
                        width: column.width
                        spacing: 16
                        BasicHorizontalCard {
                            width: parent.width
                            colorSystem: "errorContainer"
                            title: warning.modelData.title
                            description: warning.modelData.text
                        }
                        Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                    }
                }
                VButton {
                    objectName: "cancelRemoval"
                    width: parent.width
                    label: "Cancelar e voltar"
                    primary: false; outlined: true
                    onClicked: Router.pop()
                }
                VButton {
                    objectName: "confirmRemoval"
                    width: parent.width
                    label: "Sim, remover igreja da plataforma"
                    backgroundColor: Theme.error
                    foregroundColor: Theme.onError
                    enabled: !ctl.busy
                    onClicked: ctl.removeChurch()
                }
                Item { width: 1; height: 24 }
            }
        }
    }
}
