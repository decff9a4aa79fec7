import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Home

// "/home": the signed-in shell with its destinations, the wide-window header and the back rule.
VScaffold {
    id: page
    objectName: "homePage"

    HomePageState { id: shell }

    // Called by the router view before it pops this page: false keeps the page.
    function backRequested() { return shell.requestBack() }

    // Only a wide window shows the header; a narrow one has the start tab's own bar.
    header: homeHeader.item as Item
    Loader { id: homeHeader; active: KitState.wide; sourceComponent: HeaderHomeWidget {} }

    borderRadius: 16
    border: "automatic"
    menuType: "dynamic"
    menuSide: "show"
    selectedIndex: shell.selectedIndex
    selectDestination: index => shell.onItemChanged(index)
    destinations: shell.showsAdmin ? [start, bible, explore, empower, roadmap, admin]
                                   : [start, bible, explore, empower, roadmap]

    MenuItemDestination {
        id: start
        label: "Inicio"
        icon: "EvaIcons.homeOutline"
        selectedIcon: "EvaIcons.home"
        widget: Component { HomeDashboardScreen {} }
    }
    MenuItemDestination {
        id: bible
        label: "Bíblia"
        icon: "EvaIcons.bookOutline"
        selectedIcon: "EvaIcons.bookOpen"
        widget: Component { Loader { objectName: "bibleDestination"; source: "qrc:/Velmar/App/Bible/BiblePage.qml" } }
    }
    MenuItemDestination {
        id: explore
        label: "Explorar"
        icon: "EvaIcons.compassOutline"
        selectedIcon: "EvaIcons.compass"
        // The other tabs load by address when first opened, so "Inicio" does not wait for them.
        widget: Component {
            Loader {
                source: "qrc:/Velmar/Dashboard/Explore/ExploreHomePage.qml"
                onLoaded: item.selectDestination = index => shell.onItemChanged(index)
            }
        }
    }
    MenuItemDestination {
        id: empower
        label: "Capacitar"
        icon: "EvaIcons.shakeOutline"
        selectedIcon: "EvaIcons.shake"
        widget: Component { Loader { source: "qrc:/Velmar/Dashboard/Empower/EmpowerHomePage.qml" } }
    }
    MenuItemDestination {
        id: roadmap
        label: "Roteiro"
        icon: "EvaIcons.archiveOutline"
        widget: Component { Loader { source: "qrc:/Velmar/Dashboard/Roadmap/RoadmapHomePage.qml" } }
    }
    MenuItemDestination {
        id: admin
        label: "Admin"
        icon: "EvaIcons.layoutOutline"
        selectedIcon: "EvaIcons.layout"
        // The panel and its charts load when the operator first opens the tab.
        widget: Component { Loader { source: "qrc:/Velmar/Dashboard/AdminPanel/AdminPanelPage.qml" } }
    }
}
