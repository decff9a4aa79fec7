import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Prayer

// "/igreja/:churchId/prayers": the prayer module's home, its list and its reports behind the
// shell's menu.
Item {
    id: page
    objectName: "prayerDashboardPage"

    ModuleHomeShell {
        id: shell
        objectName: "prayerShell"
        anchors.fill: parent
        destinations: [
            MenuItemDestination { label: "Orações"; icon: "EvaIcons.listOutline"; widget: Component { PrayerListDashboardPage {} } },
            MenuItemDestination { label: "Relatórios"; icon: "EvaIcons.barChart2Outline"; widget: Component { ReportsPrayerPage {} } }
        ]
    }
}
