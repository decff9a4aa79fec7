import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Album
import Velmar.Theme

// An album's page: "Detalhes" always, "Imagens" and "Divulgação" once the album exists.
Item {
    id: page
    objectName: "albumDetailsPage"
    required property var record
    readonly property bool existing: given.hasAlbum

    PhotoHomePageController { id: given; album: page.record }
    ModuleHomeShellState { id: shell }
    Rectangle { anchors.fill: parent; color: Theme.surface }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ChurchHeaderSlot {
            Layout.fillWidth: true
            active: shell.showsHeader(KitState.windowWidth, shell.embedded)
        }
        TabBar {
            id: tabs
            objectName: "albumTabs"
            Layout.fillWidth: true
            visible: page.existing
            VTabButton { objectName: "tab_Detalhes"; text: "Detalhes" }
            VTabButton { objectName: "tab_Imagens"; text: "Imagens" }
            VTabButton { objectName: "tab_Divulgação"; text: "Divulgação" }
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: page.existing ? tabs.currentIndex : 0
            AlbumDetailsCrudPage { album: page.record }
            Loader {
                active: page.existing && tabs.currentIndex === 1
                sourceComponent: PhotoHomePage { record: page.record }
            }
            Loader {
                active: page.existing && tabs.currentIndex === 2
                sourceComponent: AlbumPromotionPage { album: page.record }
            }
        }
    }
}
