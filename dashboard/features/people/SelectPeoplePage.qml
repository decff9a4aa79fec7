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
    property var params: ({})
    required property var record
    property var query: ({})

    SelectPeoplePageController { id: state; options: page.record }
    Component.onCompleted: state.initState()

    function openFilters() {
        VModal.openModalPage(filtersComponent, { values: state.filterValues }, function (result) {
            if (result) state.applyFilters(result)
        })
    }
    Component { id: filtersComponent; FiltersPeopleScreen {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            ViewToggle { visible: state.ready; gridView: state.gridView; onChosen: (grid) => state.gridView = grid }
        }
        body: Item {
            CardLoadingPage { x: 16; y: 16; width: parent.width - 32; theme: 2; visible: !state.ready }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: state.ready
                ColumnLayout {
                    x: 16
                    width: scroll.width - 32
                    spacing: 12
                    RowLayout {
                        Layout.fillWidth: true
                        Column {
                            Layout.fillWidth: true
                            Text { text: "Você pode selecionar"; color: Theme.onSurfaceVariant }
                            Text { objectName: "limitLine"; text: state.limitLine; font.bold: true; font.pixelSize: 18; color: Theme.onSurface }
                        }
                        CardFilter { title: "Filtros"; icon: "EvaIcons.funnelOutline"; onTapped: page.openFilters() }
                    }
                    VTextField {
                        objectName: "pickerSearch"
                        Layout.fillWidth: true
                        hintText: "Buscar por nome"
                        prefixIcon: Component { VIcon { name: "EvaIcons.search"; size: 20; color: Theme.onSurfaceVariant } }
                        onChanged: (text) => state.onSearchChanged(text)
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                    EmptyPage {
                        Layout.fillWidth: true
                        visible: state.list.empty
                        title: "Nenhuma pessoa encontrada"
                        description: "Ainda não há pessoas cadastradas."
                    }
                    QzGrid {
                        Layout.fillWidth: true
                        visible: state.gridView && !state.list.empty
                        breakpoints: [630, 980, 1200, 1600]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        Repeater {
                            model: state.gridView ? state.list.model : null
                            delegate: Rectangle {
                                id: pick
                                required property int index
                                required property var model
                                implicitHeight: 56
                                radius: 15
                                color: pick.model.selected ? Theme.secondaryContainer : Theme.primaryContainer
                                RowLayout {
                                    anchors.fill: parent
                                    anchors.margins: 8
                                    CheckBox { checked: pick.model.selected; onToggled: state.onPeopleSelected(pick.index, pick.model.id) }
                                    Text { Layout.fillWidth: true; text: pick.model.name; font.bold: true; elide: Text.ElideRight; color: Theme.onPrimaryContainer; textFormat: Text.PlainText }
                                }
                                TapHandler { onTapped: state.onPeopleSelected(pick.index, pick.model.id) }
                            }
                        }
                    }
                    DataTable {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(contentHeight + headerHeight, Math.max(320, scroll.height - 160))
                        visible: !state.gridView && !state.list.empty
                        model: state.gridView ? null : state.list.model
                        columns: [{ title: "Nome", role: "name", width: 280 }, { title: "Função", role: "role", width: 160 }]
                        cellText: (role, value, record) => role === "name" ? (record.selected ? "☑  " : "☐  ") + value : String(value)
                        rowTint: (row, record) => record.selected ? Theme.secondaryContainer : "transparent"
                        onRowTapped: (row, record) => state.onPeopleSelected(row, record.id)
                    }
                    LoadMoreFooter {
                        Layout.fillWidth: true
                        loading: state.list.model.loading && state.ready
                        canLoadMore: state.canLoadMore
                        onLoadMore: state.loadMore()
                    }
                    Item { implicitHeight: 86 }
                }
            }
        }
        floatingActionButton: VButton {
            objectName: "confirmSelection"
            visible: state.selectedCount > 0
            label: "Confirmar Seleção"
            leadingIcon: "EvaIcons.checkmark"
            onClicked: state.onConfirmSelection()
        }
    }
}
