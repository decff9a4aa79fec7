import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Presenter.Sections
import Velmar.Dashboard.Church.Home

// "Menu": every dashboard section with all its modules in one compact layout, narrowed by the
// search field. Pulling down at the top drags the sheet closed.
Item {
    id: root
    property var sections: []
    // Who holds the sections and opens a pressed module (openModule(id)).
    property var opener: null
    // What the blurred backdrop shows (the page behind the sheet).
    property Item blurSource
    signal closeRequested()
    readonly property alias search: searchState

    ModuleMenuSearch { id: searchState; sections: root.sections }

    implicitWidth: 640
    implicitHeight: 10000  // as tall as the sheet lets it be

    Item {
        id: backdrop
        anchors.fill: parent
        visible: root.blurSource !== null
        // Opaque under the blur: where shaders do not run, the page behind never shows through.
        Rectangle { anchors.fill: parent; radius: panel.radius; color: Theme.surface }
        FrostedLayer { anchors.fill: parent; backdrop: root.blurSource; blur: 20; radius: panel.radius }
    }
    GlassShadow {
        anchors.fill: panel
        radius: panel.radius
        glowRadius: 10
    }
    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 24
        color: Qt.alpha(Theme.surface, 0.7)
    }

    VAppBar {
        id: bar
        width: parent.width
        title: "Menu"
        backgroundColor: "transparent"
        automaticallyImplyLeading: false
        leading: Component { GlyphButton { objectName: "closeMenu"; icon: "EvaIcons.close"; onClicked: root.closeRequested() } }
    }

    Flickable {
        id: flick
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -80) root.closeRequested()

        Column {
            id: body
            width: flick.width

            CardWithoutPermissionsWidget {
                objectName: "noPermissionCard"
                visible: root.sections.length === 0
                x: 16
                width: Math.min(parent.width - 32, 580)
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Item {
                visible: root.sections.length > 0
                width: parent.width
                height: visible ? field.implicitHeight + 32 : 0
                VTextField {
                    id: field
                    objectName: "menuSearch"
                    y: 16
                    width: Math.min(parent.width - 32, 450)
                    anchors.horizontalCenter: parent.horizontalCenter
                    radius: 56
                    hideBorder: true
                    color: Theme.surfaceContainerLowest
                    hintText: "Pesquisar..."
                    prefixIcon: Component { KitGlyph { name: "EvaIcons.search"; size: 22; color: Theme.onSurfaceVariant } }
                    onTextChanged: searchState.query = text
                }
            }
            Item { width: 1; height: root.sections.length > 0 ? 24 : 0 }
            Column {
                width: parent.width
                spacing: 34
                visible: root.sections.length > 0
                Repeater {
                    model: searchState.shown
                    SectionModuleWidget {
                        required property var modelData
                        width: body.width
                        section: modelData
                        widgetCode: "LGM03"
                        onModuleOpened: id => { if (root.opener) root.opener.openModule(id) }
                        onModuleChosen: root.closeRequested()
                    }
                }
            }
            Item { width: 1; height: 42 }
        }
    }
}
