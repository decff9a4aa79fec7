import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Church.Home

// "/igreja/:churchId": the church area's frame around its home screen, with the features the
// user pinned for this church as further destinations.
Item {
    id: page
    readonly property alias controller: pageState

    ChurchHomePageController { id: pageState }
    Component.onCompleted: pageState.load()

    Component { id: homeScreen; ChurchHomeScreen {} }
    Component {
        id: destinationComponent
        MenuItemDestination {}
    }
    // A pinned feature's destination shows its route's page (the URL and the page's inputs come
    // from our route table).
    function featureComponent(favorite) {
        return Qt.createQmlObject("import QtQuick; import Velmar.Dashboard.Church.Home; Component { FavoriteFeaturePage { pageUrl: "
                                  + JSON.stringify(favorite.pageUrl) + "; inputs: (" + JSON.stringify(favorite.inputs) + ") } }",
                                  page, "favoriteFeature")
    }

    property list<MenuItemDestination> destinations
    function rebuild() {
        const list = [destinationComponent.createObject(page, { label: "Inicio", icon: "EvaIcons.home", widget: homeScreen })]
        for (const favorite of pageState.favorites) {
            list.push(destinationComponent.createObject(page, {
                label: favorite.label, icon: favorite.icon, path: favorite.route, widget: featureComponent(favorite)
            }))
        }
        destinations = list
    }
    Connections { target: pageState; function onFavoritesChanged() { if (pageState.ready) page.rebuild() } }

    VScaffold {
        anchors.fill: parent
        // Bound from script: the lint of Qt 6.4 takes a list property bound to another for a type mismatch.
        Component.onCompleted: destinations = Qt.binding(() => page.destinations)
        selectedIndex: pageState.selectedIndex
        selectDestination: (index) => { pageState.selectedIndex = index }
        menuType: pageState.homeOnly ? "sideBar" : "dynamic"
        header: KitState.wide ? churchHeader : null
        leadingPanel: LeftPanerChurchesWidget {}
    }
    HeaderChurchWidget { id: churchHeader; visible: KitState.wide }
}
