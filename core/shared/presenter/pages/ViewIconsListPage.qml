import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages

// Chooses an icon name by sight: every icon of the table in a grid; a tap closes the page with
// that name, the close button without a result. Through a route or Navigation.pushPage the result
// goes back to the pusher; inside a sheet (inSheet) to the sheet's opener.
Item {
    id: root
    property bool showCloseButton: false
    property bool inSheet: false
    // Route pages receive these; the chooser reads none of them.
    readonly property real windowWidth: KitState.windowWidth > 0 ? KitState.windowWidth : width

    implicitWidth: 400
    implicitHeight: 640

    ViewIconsListPageState { id: controller }

    function finish(name) {
        if (inSheet) VModal.closeTop(name)
        else if (name === undefined) Navigation.pop()
        else Navigation.popWithResult(name)
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Selecionar Ícone"
            leading: root.showCloseButton ? closeButton : null
        }
        body: Item {
            GridView {
                id: grid
                objectName: "iconGrid"
                readonly property int columns: controller.columnsFor(root.windowWidth)
                anchors.fill: parent
                anchors.margins: 16
                // Each cell carries the 10 of spacing on its right, so the last column's ends at the margin.
                anchors.rightMargin: 6
                clip: true
                model: controller.iconNames
                cellWidth: width / columns
                cellHeight: cellWidth
                delegate: Rectangle {
                    id: tile
                    required property string modelData
                    required property int index
                    objectName: "iconTile_" + modelData
                    width: grid.cellWidth - 10 // qmllint disable unqualified
                    height: width
                    radius: 15
                    color: tap.pressed ? Qt.darker(Theme.secondaryContainer, 1.08) : Theme.secondaryContainer
                    VIcon { anchors.centerIn: parent; name: tile.modelData; size: 30; color: Theme.onSecondaryContainer }
                    TapTarget { id: tap; radius: 18; onActivated: root.finish(tile.modelData) } // qmllint disable unqualified
                }
            }
        }
    }

    Component {
        id: closeButton
        Item {
            objectName: "closeButton"
            width: 48
            height: 48
            VIcon { anchors.centerIn: parent; name: "EvaIcons.close"; size: 24; color: Theme.onSurface }
            TapTarget { radius: 24; onActivated: root.finish(undefined) } // qmllint disable unqualified
        }
    }
}
