import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Canteen

// "Cantinas": the church's canteens as cards or a table, with the visibility chips, "Carregar
// mais" and the entry to a new canteen.
Item {
    id: page
    objectName: "canteenHomePage"

    CanteenHomePageController { id: ctrl }
    ModuleHomeShellState { id: shell }
    Component.onCompleted: ctrl.initState()

    Rectangle { anchors.fill: parent; color: Theme.surface }

    Column {
        anchors.fill: parent
        ChurchHeaderSlot {
            id: header
            width: parent.width
            active: shell.showsHeader(KitState.windowWidth, shell.embedded)
        }
        ModuleListView {
            width: parent.width
            height: parent.height - header.height
            controller: ctrl.list
            title: "Cantinas"
            emptyTitle: "Nenhuma cantina encontrada"
            emptyText: ctrl.emptyText
            newLabel: "Nova Cantina"
            columns: [{ title: "Título", role: "title", width: 150 }, { title: "Descrição", role: "description", width: 250 },
                      { title: "Status", role: "visibility", width: 90, align: "center", icon: true },
                      { title: "Pedidos", role: "acceptingOrder", width: 130 }]
            cellText: (role, v) => role === "acceptingOrder" ? (v ? "Aceitando" : "Não Aceitando")
                                 : (v === undefined || v === null ? "" : String(v))
            cellColor: (role, v) => role === "acceptingOrder" ? (v ? Theme.primary : Theme.error) : undefined
            card: Rectangle {
                id: card
                property var record
                property int index
                readonly property bool hasLogo: !!record && record.hasLogo
                implicitHeight: Math.max(84, texts.implicitHeight + 16)
                radius: 15
                color: Theme.primaryContainer
                ImageNetwork {
                    id: logo
                    visible: card.hasLogo
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? 76 : 0
                    height: 76
                    radius: 16
                    url: card.hasLogo ? card.record.logo : ""
                }
                Column {
                    id: texts
                    x: logo.width + 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - 12
                    spacing: 2
                    Row {
                        width: parent.width
                        spacing: 6
                        VIcon {
                            id: statusIcon
                            name: card.record && card.record.visibility ? "EvaIcons.checkmarkCircle2Outline" : "EvaIcons.closeSquareOutline"
                            size: 18
                            color: Theme.onPrimaryContainer
                        }
                        VText {
                            width: parent.width - statusIcon.width - 6
                            maxLines: 2
                            font.bold: true
                            color: Theme.onPrimaryContainer
                            text: card.record ? card.record.title : ""
                        }
                    }
                    VText { width: parent.width; maxLines: 1; color: Theme.onPrimaryContainer; text: card.record ? card.record.description : "" }
                    VText {
                        objectName: "ordersText"
                        text: card.record && card.record.acceptingOrder ? "Aceitando Pedidos" : "Não Aceitando Pedidos"
                        color: card.record && card.record.acceptingOrder ? Theme.primary : Theme.error
                    }
                    // No menu management exists yet: the kit draws a button without action disabled.
                    VButton { label: "Ver cardápio"; leadingIcon: "EvaIcons.shoppingBag"; primary: false; enabled: false }
                }
            }
            onOpenRequested: (record, row) => ctrl.open(row)
            onCreateRequested: ctrl.create()
        }
    }
}
