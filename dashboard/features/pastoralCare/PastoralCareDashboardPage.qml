import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Shell
import Velmar.Dashboard.PastoralCare

// "/igreja/:churchId/pastoral-care": the pastoral-care module's home, its list and its reports
// behind the shell's menu.
Item {
    id: page
    objectName: "pastoralCareDashboardPage"

    ModuleHomeShell {
        id: shell
        objectName: "pastoralCareShell"
        anchors.fill: parent
        destinations: [
            MenuItemDestination { label: "Atendimentos"; icon: "EvaIcons.personDoneOutline"; widget: Component { PastoralCareListDashboardPage {} } },
            MenuItemDestination { label: "Relatórios"; icon: "EvaIcons.barChart2Outline"; widget: Component { ReportsPastoralCarePage {} } }
        ]
    }
}
