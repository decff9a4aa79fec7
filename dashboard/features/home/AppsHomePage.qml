import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Headers

// "/igreja/:churchId/app": the module's entry, its title only, under the church header.
VScaffold {
    header: KitState.wide ? churchHeader : null
    HeaderChurchWidget { id: churchHeader; visible: KitState.wide }
    appBar: VAppBar { title: "Aplicativo" }
}
