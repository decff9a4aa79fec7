import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// "/igreja/:churchId/manager/finance": the finance module's frame with its five destinations
// and the "+" button; also shown inside the church home at the church root.
Item {
    id: page
    objectName: "managerFinanceDashboardPage"
    property var params: ({})
    property var record
    property var query: ({})

    // Where the frame was opened: its own route, or the church root when the church home embeds it.
    FinanceShellController { id: shell }

    Component { id: destinationComponent; MenuItemDestination {} }
    Component { id: placeholderPage; PlaceholderPage { params: ({}); record: undefined; query: ({}) } }
    Component { id: transactionsPage; TransactionsFinanceHomePage { onRefreshAll: () => shell.refreshAllScreen() } }

    // Rebuilt whenever the refresh key changes: every destination page starts over.
    property list<MenuItemDestination> destinations
    function rebuild() {
        const old = []
        for (const d of destinations) old.push(d)
        destinations = [
            destinationComponent.createObject(page, { label: "Visão Geral", icon: "EvaIcons.gridOtline", widget: placeholderPage }),
            destinationComponent.createObject(page, { label: "Lançamentos", icon: "EvaIcons.swapOtline", widget: transactionsPage }),
            destinationComponent.createObject(page, { label: "Contas", icon: "EvaIcons.creditCardOtline", widget: placeholderPage }),
            destinationComponent.createObject(page, { label: "Relatórios", icon: "EvaIcons.pieChartOtline", widget: placeholderPage }),
            destinationComponent.createObject(page, { label: "Mais", icon: "EvaIcons.moreHorizotnalOtline", widget: placeholderPage })
        ]
        for (const d of old) d.destroy(1000)
    }
    Component.onCompleted: {
        shell.location = Router.current && Router.current.location ? Router.current.location : ""
        rebuild()
    }
    Connections { target: shell; function onRefreshKeyChanged() { page.rebuild() } }

    Loader {
        id: frame
        anchors.fill: parent
        // A new key gives a new scaffold, so no destination keeps its old state.
        property string key: shell.refreshKey
        onKeyChanged: { active = false; active = true }
        sourceComponent: VScaffold {
            destinations: page.destinations
            selectedIndex: shell.selectedIndex
            selectDestination: (index) => { shell.selectedIndex = index }
            menuType: "dynamic"
            menuSide: "show"
            borderRadius: 16
            border: shell.atChurchRoot ? "hidden" : "automatic"
            header: shell.showsHeader(KitState.windowWidth) ? churchHeader : null
            floatingActionButton: createButton
        }
    }
    HeaderChurchWidget { id: churchHeader; visible: shell.showsHeader(KitState.windowWidth) }
    FinanceCreateButton {
        id: createButton
        objectName: "financeCreateButton"
        shortcuts: shell.shortcuts
        onPicked: (index) => shell.openShortcut(index)
    }
}
