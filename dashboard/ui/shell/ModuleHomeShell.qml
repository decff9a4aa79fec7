import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell

// The home of a church module: its pages behind a menu (side menu on wide windows, bottom bar
// on narrow ones), each built when first chosen and kept while the shell lives. Inside the
// church home page it drops its own header and frame.
Item {
    id: root
    // The module's menu entries in order; entry 0 is its list.
    property list<MenuItemDestination> destinations
    // The module's floating button (a "+" with shortcuts), when it has one.
    property Item floatingActionButton
    readonly property alias controller: controller
    readonly property bool showsHeader: controller.showsHeader(KitState.windowWidth, controller.embedded)

    ModuleHomeShellState { id: controller }

    VScaffold {
        id: scaffold
        objectName: "moduleShellScaffold"
        anchors.fill: parent
        // A Loader keeps its item's implicit height after unloading it, which left the header's
        // height as a blank band once the window narrowed: the slot takes it only while loaded.
        header: Item {
            implicitHeight: headerLoader.active ? headerLoader.implicitHeight : 0
            ChurchHeaderSlot {
                id: headerLoader
                objectName: "shellHeader"
                width: parent.width
                active: root.showsHeader
            }
        }
        leadingPanel: Item { implicitWidth: 0 }
        borderRadius: 16
        border: controller.embedded ? "hidden" : "automatic"
        menuType: "dynamic"
        menuSide: "show"
        destinations: root.destinations // qmllint disable type
        selectedIndex: controller.selectedIndex
        selectDestination: (index) => controller.selectedIndex = index
        floatingActionButton: root.floatingActionButton
    }
}
