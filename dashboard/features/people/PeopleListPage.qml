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

    PeopleListPageController { id: controller }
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
            title: "Pessoas"
            IconAction { objectName: "refreshButton"; visible: controller.list.loaded; glyph: "EvaIcons.refreshOutline"; tip: "Atualizar"; onClicked: controller.list.reload() }
            IconAction {
                objectName: "pinButton"
                visible: controller.list.loaded
                glyph: controller.favorite ? "EvaIcons.pin" : "EvaIcons.pinOutline"
                tip: "Fixar no início"
                onClicked: controller.toggleFavorite()
            }
            IconAction { objectName: "filterButton"; visible: controller.list.loaded; glyph: "EvaIcons.funnelOutline"; tip: "Filtros"; onClicked: page.openFilters() }
            ViewToggle { visible: controller.list.loaded; gridView: controller.list.gridView; onChosen: (grid) => controller.list.gridView = grid }
        }
        body: Item {
            CardLoadingPage { x: 16; y: 16; width: parent.width - 32; theme: 2; visible: !controller.list.loaded }
            // A page of its own: inside the list's column it got no height and hid its text in a
            // scroll box of its own.
            EmptyPage {
                objectName: "peopleEmpty"
                anchors.fill: parent
                visible: controller.list.loaded && controller.list.empty
                title: "Nenhuma pessoa encontrada"
                description: "Nenhuma pessoa encontrada com os filtros aplicados."
            }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: controller.list.loaded && !controller.list.empty
                ColumnLayout {
                    x: 16
                    width: scroll.width - 32
                    spacing: 16
                    Item { implicitHeight: 4 }
                    Column {
                        objectName: "peopleHeader"
                        visible: !controller.list.empty
                        Text { objectName: "countLine"; text: controller.countLine; font.bold: true; font.pixelSize: 20; color: Theme.onSurface }
                        Text { text: controller.caredLine; color: Theme.onSurfaceVariant }
                    }
                    QzGrid {
                        objectName: "peopleGrid"
                        Layout.fillWidth: true
                        visible: controller.list.gridView && !controller.list.empty
                        breakpoints: [650, 1150, 1600, 1950]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        Repeater {
                            model: controller.list.gridView ? controller.list.model : null
                            delegate: PersonCard {
                                required property int index
                                required property var model
                                name: model.name
                                photo: model.photo
                                firstLine: model.numberLine
                                secondLine: model.sinceLine
                                onTapped: controller.open(index)
                            }
                        }
                    }
                    // As tall as all its rows, so they scroll with the page and "Carregar mais"
                    // follows the last one; it only drags sideways.
                    DataTable {
                        id: table
                        objectName: "peopleTable"
                        Layout.fillWidth: true
                        Layout.preferredHeight: headerHeight + rowHeight * count
                        visible: !controller.list.gridView && !controller.list.empty
                        headerPositioning: ListView.InlineHeader
                        interactive: contentWidth > width
                        flickableDirection: Flickable.HorizontalFlick
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOff }
                        model: controller.list.gridView ? null : controller.list.model
                        columns: [
                            { title: "Matrícula", role: "registration", width: 90 },
                            { title: "Foto", role: "photo", width: 60, picture: true, icon: true, align: "center" },
                            { title: "Nome", role: "name", width: 250 },
                            { title: "Função", role: "role", width: 150 },
                            { title: "Telefone", role: "phone", width: 150 },
                            { title: "Email", role: "email", width: 220 }
                        ]
                        cellIcon: (role, value, record) => ({ name: "EvaIcons.personOutline", color: Theme.onSurfaceVariant })
                        onRowTapped: (row, record) => controller.open(row)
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
            PullToRefresh {
                anchors.fill: scroll
                visible: scroll.visible
                flickable: scroll.flickable
                refreshing: !controller.list.loaded
                // The app bar holds the refresh button.
                showHint: false
                onRefresh: controller.list.reload()
            }
        }
        floatingActionButton: VButton {
            objectName: "addPersonButton"
            visible: controller.list.loaded
            label: "Adicionar"
            leadingIcon: "EvaIcons.plus"
            onClicked: controller.addPerson()
        }
    }
}
