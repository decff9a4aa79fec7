import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Pages

// The "Relatórios" section of a track: the kit's "Em breve" view under the section's own bar.
SoonPage {
    objectName: "journeyTrackReportsPage"
    appBar: VAppBar { title: "Relatórios"; automaticallyImplyLeading: false; titleSpacing: 16 }
}
