import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Church.Profile

// "/igreja/:churchId/profile/edit": the church profile in three sections, opening on "Detalhes".
ModuleHomeShell {
    id: page
    objectName: "editChurchPage"
    destinations: [
        MenuItemDestination { label: "Detalhes"; icon: "EvaIcons.editOutline"; widget: Component { EditChurchDetailsPage {} } },
        MenuItemDestination { label: "Complementares"; icon: "EvaIcons.colorPaletteOutline"; widget: Component { EditComplementarDataPage {} } },
        MenuItemDestination { label: "Endereço"; icon: "EvaIcons.pinOutline"; widget: Component { EditAddressPage {} } }
    ]
}
