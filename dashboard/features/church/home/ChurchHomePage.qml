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
    // The tabs of the list shown last by favourite key ("" for "Inicio"): a rebuild keeps those
    // still pinned, so their pages stay as they are.
    property var builtTabs: ({})
    // Tabs a rebuild replaced, let go once the scaffold no longer shows them.
    property var retiredTabs: []
    function rebuild() {
        const previous = builtTabs
        const next = {}
        next[""] = previous[""] || destinationComponent.createObject(page, { label: "Inicio", icon: "EvaIcons.home", widget: homeScreen })
        const list = [next[""]]
        for (const favorite of pageState.favorites) {
            const tab = previous[favorite.key] || destinationComponent.createObject(page, {
                label: favorite.label, icon: favorite.icon, path: favorite.route, widget: featureComponent(favorite)
            })
            next[favorite.key] = tab
            list.push(tab)
        }
        const retired = retiredTabs
        for (const key in previous)
            if (!(key in next)) retired.push(previous[key])
        retiredTabs = retired
        builtTabs = next
        destinations = list
        dropRetiredTabs()
    }
    // Those the scaffold's pages are not built from; the rest wait for its next settling (two
    // quick rebuilds may come before it, so a tab may go without ever being held).
    function dropRetiredTabs() {
        const held = scaffold.pageSources
        const kept = []
        for (const tab of retiredTabs) {
            if (held.indexOf(tab) >= 0) {
                kept.push(tab)
                continue
            }
            tab.widget.destroy()
            tab.destroy()
        }
        retiredTabs = kept
    }
    Connections { target: pageState; function onFavoritesChanged() { if (pageState.ready) page.rebuild() } }

    VScaffold {
        id: scaffold
        anchors.fill: parent
        // Bound from script: the lint of Qt 6.4 takes a list property bound to another for a type mismatch.
        Component.onCompleted: destinations = Qt.binding(() => page.destinations)
        onPageSourcesChanged: page.dropRetiredTabs()
        selectedIndex: pageState.selectedIndex
        selectDestination: (index) => { pageState.selectedIndex = index }
        menuType: pageState.homeOnly ? "sideBar" : "dynamic"
        header: KitState.wide ? churchHeader : null
        leadingPanel: LeftPanerChurchesWidget {}
    }
    HeaderChurchWidget { id: churchHeader; visible: KitState.wide }
}
