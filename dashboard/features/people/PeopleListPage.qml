import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Components
import Velmar.Theme
import Velmar.Dashboard.People

// "Pessoas": the church's people as cards or a table, with filters, the pin and "Adicionar".
Item {
    id: page
    objectName: "peopleListPage"
    property var params: ({})
    property var record
    property var query: ({})

    PeopleListPageController { id: state }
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
            title: "Pessoas"
            IconAction { objectName: "refreshButton"; visible: state.ready; glyph: "EvaIcons.refreshOutline"; tip: "Atualizar"; onClicked: state.reload() }
            IconAction {
                objectName: "pinButton"
                visible: state.ready
                glyph: state.pinned ? "EvaIcons.pin" : "EvaIcons.pinOutline"
                tip: "Fixar no início"
                onClicked: state.toggleFavorite()
            }
            IconAction { objectName: "filterButton"; visible: state.ready; glyph: "EvaIcons.funnelOutline"; tip: "Filtros"; onClicked: page.openFilters() }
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
                    spacing: 16
                    Item { implicitHeight: 4 }
                    EmptyPage {
                        Layout.fillWidth: true
                        visible: state.list.empty
                        title: "Nenhuma pessoa encontrada"
                        description: "Nenhuma pessoa encontrada com os filtros aplicados."
                    }
                    Column {
                        objectName: "peopleHeader"
                        visible: !state.list.empty
                        Text { objectName: "countLine"; text: state.countLine; font.bold: true; font.pixelSize: 20; color: Theme.onSurface }
                        Text { text: state.caredLine; color: Theme.onSurfaceVariant }
                    }
                    QzGrid {
                        objectName: "peopleGrid"
                        Layout.fillWidth: true
                        visible: state.gridView && !state.list.empty
                        breakpoints: [650, 1150, 1600, 1950]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        Repeater {
                            model: state.gridView ? state.list.model : null
                            delegate: PersonCard {
                                required property int index
                                required property var model
                                name: model.name
                                photo: model.photo
                                firstLine: model.numberLine
                                secondLine: model.sinceLine
                                onTapped: state.openPerson(index, model.id)
                            }
                        }
                    }
                    DataTable {
                        objectName: "peopleTable"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(contentHeight + headerHeight, Math.max(320, scroll.height - 120))
                        visible: !state.gridView && !state.list.empty
                        model: state.gridView ? null : state.list.model
                        columns: [
                            { title: "Matrícula", role: "registration", width: 90 },
                            { title: "Foto", role: "photoMark", width: 60 },
                            { title: "Nome", role: "name", width: 250 },
                            { title: "Função", role: "role", width: 150 },
                            { title: "Telefone", role: "phone", width: 150 },
                            { title: "Email", role: "email", width: 220 }
                        ]
                        cellText: (role, value, record) => role === "photoMark" ? (record.photo !== "" ? "●" : "○") : (value === undefined || value === null ? "" : String(value))
                        onRowTapped: (row, record) => state.openPerson(row, record.id)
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
            PullToRefresh {
                anchors.fill: scroll
                visible: scroll.visible
                flickable: scroll.flickable
                refreshing: !state.ready
                onRefresh: state.reload()
            }
        }
        floatingActionButton: VButton {
            objectName: "addPersonButton"
            visible: state.ready
            label: "Adicionar"
            leadingIcon: "EvaIcons.plus"
            onClicked: state.addPerson()
        }
    }
}
