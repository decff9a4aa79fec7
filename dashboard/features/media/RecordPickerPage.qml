import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Media
import Velmar.Theme

// A picker of linked records shown in a bottom sheet: "Confirmar Seleção" closes it with the
// selection, the close button (or a failed load) without a result.
Item {
    id: root
    objectName: "recordPickerPage"
    property string kind: "Speaker"
    property int maxSelections: 30
    property string returnType
    property string module
    implicitWidth: 640
    implicitHeight: 720

    RecordPickerController {
        id: ctrl
        kind: root.kind
        maxSelections: root.maxSelections
        returnType: root.returnType
        module: root.module
        onCloseRequested: VModal.closeTop(undefined)
    }

    readonly property var rows: ctrl.items.model
    readonly property bool itemsExist: !(rows.count === 0 && rows.loading && !ctrl.items.firstPageFailed)

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            leading: Component {
                VToolButton {
                    objectName: "pickerCloseButton"
                    contentItem: VIcon { name: "EvaIcons.close"; size: 22; color: Theme.onSurface }
                    onClicked: VModal.closeTop(undefined)
                }
            }
            Row {
                visible: root.itemsExist
                Repeater {
                    model: [{ icon: "EvaIcons.gridOutline", grid: true }, { icon: "EvaIcons.listOutline", grid: false }]
                    ToolButton {
                        id: entry
                        required property var modelData
                        objectName: modelData.grid ? "pickerGridToggle" : "pickerTableToggle"
                        checked: ctrl.gridView === entry.modelData.grid
                        contentItem: VIcon { name: entry.modelData.icon; size: 20; color: entry.checked ? Theme.onPrimary : Theme.onSurface }
                        background: Rectangle {
                            radius: height / 2
                            color: entry.checked ? Theme.primary : Theme.surfaceContainerHigh
                            FocusRing { shown: entry.visualFocus; radius: parent.radius + 3 }
                        }
                        onClicked: ctrl.toggleView()
                    }
                }
            }
        }
        body: Item {
            CardLoadingPage { x: 20; width: parent.width - 40; height: parent.height; visible: !root.itemsExist; theme: 2 }
            VScrollView {
                anchors.fill: parent
                visible: root.itemsExist
                Column {
                    width: root.width
                    spacing: 0
                    Column {
                        x: 25
                        width: parent.width - 50
                        topPadding: 12
                        spacing: 4
                        VText { text: "Você pode selecionar"; color: Theme.onSurface }
                        VText { objectName: "pickerHeader"; text: ctrl.headerLine; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                    }
                    VTextField {
                        objectName: "pickerSearch"
                        visible: ctrl.hasSearch
                        x: 25
                        width: parent.width - 50
                        hintText: "Buscar por nome"
                        prefixIcon: Component { VIcon { name: "EvaIcons.searchOutline"; size: 20; color: Theme.onSurfaceVariant } }
                        onChanged: (t) => ctrl.searchChanged(t)
                    }
                    Item { width: 1; height: 12 }
                    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                    Column {
                        objectName: "pickerEmpty"
                        visible: (root.rows.count === 0 && !root.rows.loading) || ctrl.searchMissed
                        width: parent.width
                        topPadding: 30
                        spacing: 8
                        VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "image://picture/Velmar/Presenter/icons/square.svg"; size: 150; color: Theme.onSurface }
                        VText { anchors.horizontalCenter: parent.horizontalCenter; text: ctrl.emptyTitle; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                        VText { anchors.horizontalCenter: parent.horizontalCenter; text: ctrl.emptyText; color: Theme.onSurfaceVariant }
                    }
                    Item { width: 1; height: 24; visible: ctrl.gridView }
                    QzGrid {
                        objectName: "pickerGrid"
                        visible: ctrl.gridView && ctrl.shownRows.length > 0
                        x: 25
                        width: parent.width - 50
                        breakpoints: [630, 980, 1200, 1600]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        Repeater {
                            model: ctrl.gridView ? ctrl.shownRows : []
                            Rectangle {
                                id: tile
                                required property var modelData
                                readonly property var rec: root.rows.get(modelData)
                                readonly property bool selected: ctrl.selectedRows.indexOf(modelData) >= 0
                                objectName: "pickerTile" + modelData
                                implicitHeight: 56
                                radius: 15
                                color: selected ? Theme.secondaryContainer : Theme.primaryContainer
                                Row {
                                    x: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8
                                    // The box only asks: the picker decides, and refuses at its maximum.
                                    RowCheckBox {
                                        objectName: "pickBox"
                                        row: tile
                                        ringRadius: tile.radius + 3
                                        checked: tile.selected
                                        nextCheckState: function () { return checkState }
                                        onClicked: ctrl.toggle(tile.modelData)
                                    }
                                    VText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: tile.width - 70
                                        maxLines: 1
                                        font.bold: true
                                        color: Theme.onPrimaryContainer
                                        text: tile.rec ? (tile.rec[ctrl.labelKey] || "") : ""
                                    }
                                }
                                TapHandler { onTapped: ctrl.toggle(tile.modelData) }
                            }
                        }
                    }
                    Column {
                        id: table
                        // The visibility cell's width, shared by the heading and the rows.
                        readonly property int visibilityWidth: ctrl.showsVisibility ? 120 : 0
                        objectName: "pickerTable"
                        visible: !ctrl.gridView && ctrl.shownRows.length > 0
                        width: parent.width
                        Rectangle {
                            objectName: "pickerTableHeader"
                            width: table.width
                            height: 48
                            color: Theme.surface
                            VText {
                                x: 12
                                width: table.width - table.visibilityWidth - 12
                                anchors.verticalCenter: parent.verticalCenter
                                maxLines: 1
                                font.bold: true
                                color: Theme.onSurface
                                text: "Nome"
                            }
                            VText {
                                visible: ctrl.showsVisibility
                                x: table.width - table.visibilityWidth
                                width: table.visibilityWidth
                                anchors.verticalCenter: parent.verticalCenter
                                textAlign: Text.AlignHCenter
                                maxLines: 1
                                font.bold: true
                                color: Theme.onSurface
                                text: "Visibilidade"
                            }
                            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.outlineVariant }
                        }
                        Repeater {
                            model: ctrl.gridView ? [] : ctrl.shownRows
                            Rectangle {
                                id: line
                                required property var modelData
                                readonly property var rec: root.rows.get(modelData)
                                readonly property bool selected: ctrl.selectedRows.indexOf(modelData) >= 0
                                objectName: "pickerRow" + modelData
                                // Not the parent's width: a row being torn down has no parent.
                                width: table.width
                                height: 48
                                color: selected ? Theme.secondaryContainer : (modelData % 2 ? Theme.surfaceContainerLow : Theme.surface)
                                Row {
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8
                                    RowCheckBox {
                                        objectName: "pickBox"
                                        row: line
                                        ringRadius: 4
                                        ringInside: true
                                        checked: line.selected
                                        nextCheckState: function () { return checkState }
                                        onClicked: ctrl.toggle(line.modelData)
                                    }
                                    VText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: line.width - table.visibilityWidth - 72
                                        maxLines: 1
                                        color: Theme.onSurface
                                        text: line.rec ? (line.rec[ctrl.labelKey] || "") : ""
                                    }
                                }
                                VIcon {
                                    visible: ctrl.showsVisibility
                                    x: line.width - table.visibilityWidth + (table.visibilityWidth - width) / 2
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: line.rec && line.rec.visibility === true ? "EvaIcons.checkmark" : "EvaIcons.close"
                                    size: 20
                                    color: line.rec && line.rec.visibility === true ? Theme.greenColor : Theme.error
                                }
                                TapHandler { onTapped: ctrl.toggle(line.modelData) }
                            }
                        }
                    }
                    Item {
                        visible: ctrl.items.canLoadMore && root.rows.count > 0
                        width: parent.width
                        height: 80
                        VButton {
                            objectName: "pickerLoadMore"
                            anchors.centerIn: parent
                            label: "Carregar mais"
                            onClicked: ctrl.items.fetchMore()
                        }
                    }
                    Item { width: 1; height: 86 }
                }
            }
        }
    }

    RoundButton {
        id: confirm
        objectName: "confirmSelectionButton"
        visible: ctrl.selectedCount > 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        radius: 16
        padding: 16
        contentItem: Row {
            spacing: 8
            VIcon { name: "EvaIcons.checkmark"; size: 20; color: Theme.onPrimaryContainer; anchors.verticalCenter: parent.verticalCenter }
            Text { text: "Confirmar Seleção"; color: Theme.onPrimaryContainer; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        }
        background: Rectangle {
            radius: 16
            color: Theme.primaryContainer
            FocusRing { shown: confirm.visualFocus; radius: 19 }
        }
        onClicked: VModal.closeTop(ctrl.result())
    }

    Component.onCompleted: ctrl.initState()
}
