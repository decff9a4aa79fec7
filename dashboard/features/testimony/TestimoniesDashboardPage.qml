import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Testimony

// "/igreja/:churchId/testimonials": the testimony module's home, its list and its reports behind
// the shell's menu.
Item {
    id: page
    objectName: "testimoniesDashboardPage"

    ModuleHomeShell {
        id: shell
        objectName: "testimoniesShell"
        anchors.fill: parent
        destinations: [
            MenuItemDestination { label: "Testemunhos"; icon: "EvaIcons.bookmarkOutline"; widget: Component { TestimoniesListDashboardPage {} } },
            MenuItemDestination { label: "Relatórios"; icon: "EvaIcons.barChart2Outline"; widget: Component { ReportsTestimonyPage {} } }
        ]
    }
}
