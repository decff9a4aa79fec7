import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Finance

// "/igreja/:churchId/manager/finance": the finance module's frame with its five destinations
// and the "+" button; also shown inside the church home at the church root.
Item {
    id: page
    objectName: "managerFinanceDashboardPage"

    FinanceShellController { id: finance }

    Component { id: placeholderPage; PlaceholderPage {} }
    Component { id: transactionsPage; TransactionsFinanceHomePage { onRefreshAllRequested: finance.refreshAllScreen() } }
    Component { id: accountsPage; AccountsFinanceHomePage { onRefreshAllRequested: finance.refreshAllScreen() } }
    // ledger
    Component { id: morePage; MoreFinancePage {} }
    // dashboard: the overview and the reports.
    Component { id: overviewPage; DashboardFinancePage { onRefreshAllRequested: finance.refreshAllScreen() } }
    Component { id: reportsPage; ReportsFinanceHomePage {} }

    // A new refresh key gives a new shell, so every destination page starts over; the chosen
    // destination is kept by the controller.
    Loader {
        id: frame
        anchors.fill: parent
        property string key: finance.refreshKey
        onKeyChanged: { active = false; active = true }
        sourceComponent: ModuleHomeShell {
            id: shell
            floatingActionButton: createButton
            // Given as the shell is made, like the other module pages: the first page is built
            // with the shell, not a turn later once a list assigned afterwards has settled.
            destinations: [
                MenuItemDestination { label: "Visão Geral"; icon: "EvaIcons.gridOutline"; widget: overviewPage },
                MenuItemDestination { label: "Lançamentos"; icon: "EvaIcons.swapOutline"; widget: transactionsPage },
                MenuItemDestination { label: "Contas"; icon: "EvaIcons.creditCardOutline"; widget: accountsPage },
                MenuItemDestination { label: "Relatórios"; icon: "EvaIcons.pieChartOutline"; widget: reportsPage },
                MenuItemDestination { label: "Mais"; icon: "EvaIcons.moreHorizotnalOutline"; widget: morePage }
            ]
            Component.onCompleted: shell.controller.selectedIndex = finance.selectedIndex
            Connections { target: shell.controller; function onSelectedIndexChanged() { finance.selectedIndex = shell.controller.selectedIndex } }
        }
    }
    FinanceCreateButton {
        id: createButton
        objectName: "financeCreateButton"
        shortcuts: finance.shortcuts
        onPicked: (index) => finance.openShortcut(index)
    }
}
