import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Theme
import Velmar.Dashboard.People

// The people picker: up to the caller's maximum, handed back on "Confirmar Seleção".
Item {
    id: page
    objectName: "selectPeoplePage"
    required property var record

    SelectPeoplePageController { id: controller; options: page.record }
    Component.onCompleted: controller.initState()

    function openFilters() {
        VModal.openModalPage(filtersComponent, { values: controller.filterValues }, function (result) {
            if (result) controller.applyFilters(result)
        })
    }
    Component { id: filtersComponent; FiltersPeopleScreen {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            ViewToggle { visible: controller.list.loaded; gridView: controller.list.gridView; onChosen: (grid) => controller.list.gridView = grid }
        }
        body: Item {
            CardLoadingPage { x: 16; y: 16; width: parent.width - 32; theme: 2; visible: !controller.list.loaded }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: controller.list.loaded
                ColumnLayout {
                    x: 16
                    width: scroll.width - 32
                    spacing: 12
                    RowLayout {
                        Layout.fillWidth: true
                        Column {
                            Layout.fillWidth: true
                            Text { text: "Você pode selecionar"; color: Theme.onSurfaceVariant }
                            Text { objectName: "limitLine"; text: controller.limitLine; font.bold: true; font.pixelSize: 18; color: Theme.onSurface }
                        }
                        CardFilter { objectName: "filtersChip"; title: "Filtros"; icon: "EvaIcons.funnelOutline"; tapAction: () => page.openFilters() }
                    }
                    VTextField {
                        objectName: "pickerSearch"
                        Layout.fillWidth: true
                        hintText: "Buscar por nome"
                        prefixIcon: Component { VIcon { name: "EvaIcons.search"; size: 20; color: Theme.onSurfaceVariant } }
                        onChanged: (text) => controller.onSearchChanged(text)
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                    EmptyPage {
                        Layout.fillWidth: true
                        visible: controller.list.empty
                        title: "Nenhuma pessoa encontrada"
                        description: "Ainda não há pessoas cadastradas."
                    }
                    QzGrid {
                        Layout.fillWidth: true
                        visible: controller.list.gridView && !controller.list.empty
                        breakpoints: [630, 980, 1200, 1600]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        Repeater {
                            model: controller.list.gridView ? controller.list.model : null
                            delegate: Rectangle {
                                id: pick
                                required property int index
                                objectName: "personTile" + index
                                required property var model
                                implicitHeight: 56
                                radius: 15
                                color: pick.model.selected ? Theme.secondaryContainer : Theme.primaryContainer
                                RowLayout {
                                    anchors.fill: parent
                                    anchors.margins: 8
                                    // The box only asks: the picker decides, and refuses at its maximum.
                                    RowCheckBox {
                                        objectName: "pickBox"
                                        row: pick
                                        ringRadius: pick.radius + 3
                                        checked: pick.model.selected
                                        nextCheckState: function () { return checkState }
                                        onClicked: controller.onPeopleSelected(pick.index, pick.model.id)
                                    }
                                    Text { Layout.fillWidth: true; text: pick.model.name; font.bold: true; elide: Text.ElideRight; color: Theme.onPrimaryContainer; textFormat: Text.PlainText }
                                }
                                TapHandler { onTapped: controller.onPeopleSelected(pick.index, pick.model.id) }
                            }
                        }
                    }
                    DataTable {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(contentHeight + headerHeight, Math.max(320, scroll.height - 160))
                        visible: !controller.list.gridView && !controller.list.empty
                        model: controller.list.gridView ? null : controller.list.model
                        columns: [{ title: "Nome", role: "name", width: 280 }, { title: "Função", role: "role", width: 160 }]
                        cellText: (role, value, record) => role === "name" ? (record.selected ? "☑  " : "☐  ") + value : String(value)
                        rowTint: (row, record) => record.selected ? Theme.secondaryContainer : "transparent"
                        onRowTapped: (row, record) => controller.onPeopleSelected(row, record.id)
                    }
                    LoadMoreFooter {
                        Layout.fillWidth: true
                        loading: controller.list.model.loading && controller.list.loaded
                        canLoadMore: controller.list.canLoadMore
                        onLoadMore: controller.list.loadMore()
                    }
                    Item { implicitHeight: 86 }
                }
            }
        }
        floatingActionButton: VButton {
            objectName: "confirmSelection"
            visible: controller.selectedCount > 0
            label: "Confirmar Seleção"
            leadingIcon: "EvaIcons.checkmark"
            onClicked: controller.onConfirmSelection()
        }
    }
}
