import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Routers

// The people module: its five destinations behind the shell's menu. Back shows "Pessoas"
// before it leaves the module.
Item {
    id: page

    function backRequested() { return shell.controller.requestBack() }

    ModuleHomeShell {
        id: shell
        objectName: "peopleShell"
        anchors.fill: parent
        destinations: [
            MenuItemDestination { label: "Pessoas"; icon: "EvaIcons.peopleOutline"; selectedIcon: "EvaIcons.people"; widget: Component { PeopleListPage {} } },
            MenuItemDestination { label: "Pendentes"; icon: "EvaIcons.clockOutline"; selectedIcon: "EvaIcons.clock"; widget: Component { UsersPendingPage {} } },
            MenuItemDestination { label: "Comemorações"; icon: "EvaIcons.giftOutline"; selectedIcon: "EvaIcons.gift"; widget: Component { CommemorativeDatesPage {} } },
            MenuItemDestination { label: "Relatórios"; icon: "EvaIcons.pieChartOutline"; selectedIcon: "EvaIcons.pieChart"; widget: Component { ReportPeoplePage {} } },
            MenuItemDestination { label: "Ajustes"; icon: "EvaIcons.settingsOutline"; selectedIcon: "EvaIcons.settings"; widget: Component { SettingsPeoplePage {} } }
        ]
    }
}
